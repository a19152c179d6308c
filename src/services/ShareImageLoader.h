#pragma once
// The share dialog: the last solved question laid out again on a card with its answers, captured
// from the screen a moment after the card has appeared, written as "SharedQuestionImage.png" in
// the cache folder (each share replaces the last) and handed to the platform's share.
//
// The play's own plate is gone by the time the dialog opens, so the card sets the question up on
// a plate of its own, answers revealed, in QuestionStringBase.
#include <filesystem>
#include <optional>
#include <string>

#include "core/Rect.h"
#include "questions/QuestionEntry.h"
#include "shell/Dialog.h"

namespace hm {

class Label;
class QuestionPlate;
class Random;
class RoundedButton;
class ShapeView;
class ShareService;
class UsageLog;

class ShareImageLoader final : public Dialog {
public:
    static constexpr const char* SHARED_FILE_NAME = "SharedQuestionImage.png";

    ShareImageLoader(ShareService* share, UsageLog& events, Random& random);

    View* CaptureBase = nullptr;
    View* QuestionStringBase = nullptr;
    View* RewardImage = nullptr;
    RoundedButton* Button = nullptr;  // the dialog's own close control
    float shareImageDisplayTime = 0.5f;
    std::string loadedImageFile;
    float WidthScale = 1;

    // The question the card shows next; call before Open.
    void SetQuestion(const QuestionEntry& entry);
    void Open() override;
    void Close() override;
    void OnDialogOpened() override;
    bool IsOpened() const;

    // The screen rectangle of `capture` inside `dialog` (canvas rectangles, y down) on a screen of
    // `screenW` × `screenH` pixels, with x and y counted from the left and bottom edges.
    struct PixelRect {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };
    static PixelRect CaptureRect(const Rect& dialog, const Rect& capture, int screenW, int screenH);

    // The file of the last capture; empty before the first.
    const std::filesystem::path& SharedFile() const { return sharedFile; }
    const std::string& LastShareResult() const { return lastResult; }
    QuestionPlate* Plate() const { return plate; }

private:
    void captureAndShare();

    ShareService* share;
    UsageLog& events;
    Random& random;
    std::optional<QuestionEntry> question;
    QuestionPlate* plate = nullptr;
    Label* title = nullptr;
    Label* footer = nullptr;
    std::filesystem::path sharedFile;
    std::string lastResult;
};

}  // namespace hm
