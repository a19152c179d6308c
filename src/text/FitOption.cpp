/*
 * Converts fit options between their names in the question formats and the enum. The two functions
 * mirror each other, except that an empty name also reads as Flexible and so comes back as
 * "Flexible".
 */
#include "text/FitOption.h"

#include "core/Log.h"

namespace hm {

bool ApplyFitOptionName(const std::string& name, FitOption& current) {
    if (name.empty() || name == "Flexible") {
        current = FitOption::Flexible;
    } else if (name == "SquareMinFit") {
        current = FitOption::SquareMinFit;
    } else if (name == "SquareVerticalFit") {
        current = FitOption::SquareVerticalFit;
    } else if (name == "SquareHorizontalFit") {
        current = FitOption::SquareHorizontalFit;
    } else {
        Log::Error("Unknown fit_option:[" + name + "]");
        return false;
    }
    return true;
}

const char* FitOptionName(FitOption option) {
    switch (option) {
        case FitOption::Flexible:
            return "Flexible";
        case FitOption::SquareMinFit:
            return "SquareMinFit";
        case FitOption::SquareVerticalFit:
            return "SquareVerticalFit";
        case FitOption::SquareHorizontalFit:
            return "SquareHorizontalFit";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer; a
    // string is still returned.
    return "Flexible";
}

}  // namespace hm
