#pragma once
// The play as a screen of the shell: a Panel that holds the play panel, starts a play once it has
// appeared, forwards the back request to it, and hides when the play is over. It stands in until
// the play panel is a Panel itself.
#include "play/QuestionPanel.h"
#include "shell/Panel.h"

namespace hm {

class PlayPanelSlot final : public Panel {
public:
    PlayPanelSlot(Random& random, PlayRecordStore& store, PlayFlowHost* host = nullptr) : Panel("PlayPanel") {
        play = &AddChild<QuestionPanel>(random, store, host);
        play->SetActive(false);
        play->OnPlayFinished.Connect(*this, [this] { Hide(); });
    }
    QuestionPanel& Play() { return *play; }
    void StartCourse(const CourseParam& course) {
        play->SetCourseParam(course);
        Appear();
    }
    void GoBack(bool is_forced) override {
        if (IsReadyToGoBack && play->IsShown()) play->GoBack(is_forced);
    }

    // Runs once the slot has gone; course selection starts a replay or the next course from here.
    std::function<void()> OnHidden;

protected:
    void onPanelShown() override {
        Panel::onPanelShown();
        play->Show();
    }
    void onPanelHidden() override {
        Panel::onPanelHidden();
        if (OnHidden) OnHidden();
    }

private:
    QuestionPanel* play = nullptr;
};

}  // namespace hm
