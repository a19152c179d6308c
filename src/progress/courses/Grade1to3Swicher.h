#pragma once
// The grade menu's switch between grades one to three and one to six. In the three-grade mode the
// first, third and fifth grade buttons carry grades one, two and three and the others, with the
// card viewer's jumps to grades four to six, are hidden.
#include <array>

#include "progress/Grade.h"

namespace hm {

class GradeSelectButton;
class View;

class Grade1to3Swicher final {
public:
    static Grade1to3Swicher& Instance();

    // Defaults to the build's configuration; tools and tests may change it before Start.
    bool Is1to3GradeMode = true;
    std::array<GradeSelectButton*, 6> GradeSelectButtons{};
    View* JumpToGrade4Button = nullptr;
    View* JumpToGrade5Button = nullptr;
    View* JumpToGrade6Button = nullptr;

    void Start();
    // The grades the grade menu offers, in button order.
    int GradeCount() const { return Is1to3GradeMode ? 3 : 6; }

private:
    Grade1to3Swicher();
};

}  // namespace hm
