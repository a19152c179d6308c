#pragma once
// The dialog that ends every finished play: leave to the course list, replay the course, or play
// the grade's next course (not offered on its last). It shows the play's score and the course
// record, and tells course selection which course to start once the play panel has gone.
#include <functional>
#include <string>

#include "engine/View.h"

namespace hm {

class Button;
class Label;
class PlayFlowHost;

class CourseClearedDialog final : public View {
public:
    explicit CourseClearedDialog(PlayFlowHost& host);

    // Fills the dialog from course selection's active course and opens it.
    void Open(int score, int courseRecord);
    void OnExitSelected();
    void OnReplaySelected();
    void OnNextSelected();
    // Closes without a choice (a quit of the play); the closed handler runs as set.
    void Close();
    bool IsOpen() const { return open; }
    bool IsNextAvailable() const { return nextAvailable; }

    int currentCourseIndex = 0;
    int nextCourseIndex = 0;
    // Runs once the dialog has closed; a choice sets it to hide the play panel.
    std::function<void()> OnDialogClosedHandler;
    // The play panel installs its HidePanel here; a choice makes it the closed handler.
    std::function<void()> HideQuestionPanel;
    // Called as the dialog opens; the review request (and advertising) hang here.
    std::function<void()> OnOpened;
    // Called after a choice, before the play panel hides (the advertising swaps its banners back).
    std::function<void()> OnLeaving;
    // The share control's press; without a handler the control stays hidden.
    std::function<void()> OnShareSelected;
    // The area the advertising unit's middle banner covers while the dialog is open.
    View& CenterBannerBase() { return *centerBannerBase; }
    Button& ShareButton() { return *shareButton; }

    Button& ExitButton() { return *exitButton; }
    Button& ReplayButton() { return *replayButton; }
    Button& NextButton() { return *nextButton; }
    Label& ScoreText() { return *scoreText; }
    Label& RecordText() { return *recordText; }

private:
    void choose(int courseToStart, bool blockCourseSelection);
    void hideQuestionPanel();

    PlayFlowHost& host;
    Button* exitButton = nullptr;
    Button* replayButton = nullptr;
    Button* nextButton = nullptr;
    Button* shareButton = nullptr;
    View* centerBannerBase = nullptr;
    Label* titleText = nullptr;
    Label* scoreText = nullptr;
    Label* recordText = nullptr;
    bool open = false;
    bool nextAvailable = false;
};

}  // namespace hm
