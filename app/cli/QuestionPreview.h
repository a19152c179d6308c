#pragma once
// Drawing one generated question the way a child meets it: the plate and keypad on a phone-sized
// canvas, optionally after some blanks were typed in on the keypad (taps at the keys' drawn
// places, so carries, borrow marks and reveals happen as in play) and with the hint balloon open.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Vec2.h"
#include "questions/QuestionEntry.h"

namespace hm {
class HeadlessRunner;
}

namespace hm::cli {

constexpr int PREVIEW_WIDTH = 1080;
constexpr int PREVIEW_HEIGHT = 1920;
// A 3:4 tablet held upright.
constexpr int TABLET_PREVIEW_WIDTH = 1536;
constexpr int TABLET_PREVIEW_HEIGHT = 2048;

// Questions of `type` from a list built as a play builds it with `seed`: the first question, then
// the first of every further layout the type's generator chose (unit calculations pick theirs by
// the numbers they drew). Throws DataError when the type cannot be loaded.
std::vector<QuestionEntry> PreviewQuestions(const std::string& type, uint64_t seed);

struct PreviewOptions {
    int SolveBlanks = 0;  // answered correctly before the picture; more than there are means all
    bool OpenHint = false;
    // After the answers: one wrong answer typed, pictured while the plate shakes.
    bool TypeWrong = false;
    // Strokes dragged on the plate after the answers, each a list of points in the plate's
    // rectangle: (0, 0) its top-left corner, (1, 1) its bottom-right.
    std::vector<std::vector<Vec2>> Strokes;
    std::string Caption;        // drawn above the plate
    int Width = PREVIEW_WIDTH;  // the runner's size
    int Height = PREVIEW_HEIGHT;
};

struct PreviewResult {
    bool Saved = false;
    int BlanksSolved = 0;
    int Blanks = 0;
    int Strokes = 0;  // strokes the plate's pen holds in the picture
    std::string Error;
};

// Strokes read from JSON text: a list of strokes, each a list of [x, y] points. Throws
// std::runtime_error naming what is wrong.
std::vector<std::vector<Vec2>> ParseStrokes(const std::string& json);

PreviewResult RenderQuestionPreview(HeadlessRunner& runner, const QuestionEntry& entry, uint64_t seed,
                                    const PreviewOptions& options, const std::filesystem::path& out);

}  // namespace hm::cli
