#pragma once
// The view tree as text, one view per line, for golden layout tests and debugging:
//   Root [0 0 1080 1920]
//     plate [90 400 900 900] layer=DrawContents:2
//       Question_Letter_x0_y0 [120.5 430 80 80] alpha=0.50
//   Canvas bounds to one decimal; inactive subtrees are listed as "inactive" without children
//   unless includeInactive is set.
#include <string>

namespace hm {

class View;

class LayoutDump final {
public:
    static std::string Dump(const View& root, bool includeInactive = false);
};

}  // namespace hm
