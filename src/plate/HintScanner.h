#pragma once
// Which hint texts of a question apply while a given blank is being answered.
//
// A hint value is a scope, ":" and a message: scope "G" applies to every blank, "O" + n only while
// blank OUTn is current. HINT1, HINT2, … are read in order up to the first missing key, and never
// past HINT19.
#include <string>
#include <vector>

#include "questions/QuestionParams.h"

namespace hm {

class HintScanner final {
public:
    static constexpr int MAX_HINT_NUM = 20;  // the first hint number not read

    // The applicable messages for blank number `blankId`, in scan order.
    static std::vector<std::string> ApplicableHints(const QuestionParams& params, int blankId);
    static bool IsHintAvailable(const QuestionParams& params, int blankId);
};

}  // namespace hm
