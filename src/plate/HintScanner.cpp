/*
 * Picks the hint messages whose scope fits the current blank, by walking the numbered hint keys of
 * a question.
 */
#include "plate/HintScanner.h"

namespace hm {

std::vector<std::string> HintScanner::ApplicableHints(const QuestionParams& params, int blankId) {
    const std::string ownScope = "O" + std::to_string(blankId);
    std::vector<std::string> messages;
    for (int i = 1; i < MAX_HINT_NUM; ++i) {
        auto hint = params.find("HINT" + std::to_string(i));
        if (hint == params.end()) break;
        const std::string& value = hint->second;
        const size_t first = value.find(':');
        // Without a colon, first is npos and the whole value becomes the scope, so a bare "G"
        // still matches.
        const std::string scope = value.substr(0, first);
        if (scope != "G" && scope != ownScope) continue;
        // A value without a ":" has no message; it still counts, with an empty text, rather than
        // breaking the scan.
        std::string message;
        if (first != std::string::npos) {
            const size_t second = value.find(':', first + 1);
            // The message ends at a second colon, if there is one: "G:abc:def" gives "abc".
            message =
                value.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

bool HintScanner::IsHintAvailable(const QuestionParams& params, int blankId) {
    return !ApplicableHints(params, blankId).empty();
}

}  // namespace hm
