#pragma once
// How a plate element takes its size from its grid cell.
#include <string>

namespace hm {

enum class FitOption { Flexible = 0, SquareMinFit = 1, SquareVerticalFit = 2, SquareHorizontalFit = 3 };

// Applies a fit option named in the question formats to `current`. "Flexible" and "" give Flexible;
// an unknown name is logged and leaves `current` as it was, so one typo in a format never blocks a
// question. Returns false for an unknown name.
bool ApplyFitOptionName(const std::string& name, FitOption& current);

const char* FitOptionName(FitOption option);

}  // namespace hm
