#pragma once
// Drawing one generated question the way a child meets it: the plate and keypad on a phone-sized
// canvas, optionally after some blanks were typed in on the keypad (taps at the keys' drawn
// places, so carries, borrow marks and reveals happen as in play) and with the hint balloon open.
#include <filesystem>
#include <string>
#include <vector>

#include "questions/QuestionEntry.h"

namespace hm {
class HeadlessRunner;
}

namespace hm::cli {

constexpr int PREVIEW_WIDTH = 1080;
constexpr int PREVIEW_HEIGHT = 1920;

// Questions of `type` from a list built as a play builds it with `seed`: the first question, then
// the first of every further layout the type's generator chose (unit calculations pick theirs by
// the numbers they drew). Throws DataError when the type cannot be loaded.
std::vector<QuestionEntry> PreviewQuestions(const std::string& type, uint64_t seed);

struct PreviewOptions {
    int SolveBlanks = 0;  // answered correctly before the picture; more than there are means all
    bool OpenHint = false;
    std::string Caption;  // drawn above the plate
};

struct PreviewResult {
    bool Saved = false;
    int BlanksSolved = 0;
    int Blanks = 0;
    std::string Error;
};

PreviewResult RenderQuestionPreview(HeadlessRunner& runner, const QuestionEntry& entry, uint64_t seed,
                                    const PreviewOptions& options, const std::filesystem::path& out);

}  // namespace hm::cli
