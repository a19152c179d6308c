// Back rules of the panel stack, the dialogs' open/close callbacks and the return to the main menu,
// driven through the real transitions with an engine and no drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/Dialog.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"

namespace hm {
namespace {

// Long enough for any shell transition (0.25 s) to end.
constexpr float SETTLE = 0.5f;

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        PanelManager::Instance().Reset();
        main = &engine.Root().AddChild<Panel>("MainPanel");
        other = &engine.Root().AddChild<Panel>("CourseSelectPanel");
        play = &engine.Root().AddChild<Panel>("QuestionPanel");
        for (int i = 0; i < 3; ++i)
            dialogs.push_back(&engine.Root().AddChild<Dialog>("Dialog" + std::to_string(i)));
        PanelManager& m = PanelManager::Instance();
        m.MainPanel = main;
        m.CourseSelectPanel = other;
        m.QuestionPanel = play;
        m.SetActivePanel(main);
        tick(0);
    }
    void TearDown() override { PanelManager::Instance().Reset(); }
    void tick(float seconds) {
        engine.Tick(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    Panel* active() const { return PanelManager::Instance().ActivePanel(); }

    Engine engine;
    Panel* main = nullptr;
    Panel* other = nullptr;
    Panel* play = nullptr;
    std::vector<Dialog*> dialogs;
};

TEST_F(PanelTest, ShownPanelBecomesActiveAndBackReturnsToThePreviousOneAfterItsTransition) {
    other->Appear();
    EXPECT_EQ(active(), other);  // active from the start of its appearance
    EXPECT_FALSE(other->IsReadyToGoBack);
    PanelManager::Instance().GoBack(false);  // during the appearance: ignored
    tick(SETTLE);
    EXPECT_TRUE(other->IsReadyToGoBack);
    EXPECT_EQ(other->openCount, 1);
    EXPECT_EQ(other->prevPanel(), main);

    PanelManager::Instance().GoBack(false);
    EXPECT_TRUE(other->IsGoingBack);
    EXPECT_EQ(active(), other);              // still active until "Disappear" ends
    PanelManager::Instance().GoBack(false);  // a second back while hiding changes nothing
    tick(SETTLE);
    EXPECT_EQ(active(), main);
    EXPECT_FALSE(other->IsGoingBack);
    EXPECT_FALSE(other->IsReadyToGoBack);
    EXPECT_FALSE(other->IsActiveSelf());
}

TEST_F(PanelTest, BackClosesOnlyTheTopmostDialogAndIgnoresASecondBackWhileItCloses) {
    other->Appear();
    tick(SETTLE);
    dialogs[0]->Open();
    dialogs[1]->Open();
    tick(SETTLE);
    ASSERT_EQ(other->DialogCount(), 2u);

    PanelManager::Instance().GoBack(false);
    EXPECT_TRUE(dialogs[1]->IsClosing);
    PanelManager::Instance().GoBack(false);
    EXPECT_FALSE(dialogs[0]->IsClosing);
    tick(SETTLE);
    EXPECT_EQ(other->DialogCount(), 1u);
    EXPECT_EQ(other->TopDialog(), dialogs[0]);
    EXPECT_FALSE(dialogs[1]->IsActiveSelf());
    EXPECT_EQ(active(), other);  // the panel stays while a dialog was open
}

TEST_F(PanelTest, DialogCallbacksRunAfterTheirTransitionsAndTheClosedOneMayOpenAnother) {
    std::vector<std::string> calls;
    Dialog& first = *dialogs[0];
    first.OnDialogOpenedHandler = [&] { calls.push_back("opened"); };
    first.OnDialogClosedHandler = [&] {
        // Off the stack already, so the next dialog goes on an empty stack.
        calls.push_back("closed:" + std::to_string(main->DialogCount()));
        dialogs[1]->Open();
    };
    first.Open();
    EXPECT_TRUE(calls.empty());
    tick(SETTLE);
    first.Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"opened"}));
    tick(SETTLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed:0"}));
    EXPECT_EQ(main->TopDialog(), dialogs[1]);
    EXPECT_EQ(main->DialogCount(), 1u);
}

TEST_F(PanelTest, OpeningAnOpenDialogAgainDoesNotStackItTwice) {
    dialogs[0]->Open();
    dialogs[0]->Open();
    tick(SETTLE);
    EXPECT_EQ(main->DialogCount(), 1u);
    dialogs[0]->Close();
    dialogs[0]->Open();  // called back while closing: reopens, still one entry
    tick(SETTLE);
    EXPECT_EQ(main->DialogCount(), 1u);
    EXPECT_TRUE(dialogs[0]->IsActiveSelf());
}

TEST_F(PanelTest, CloseAllDialogsClosesOneAfterAnotherAndDropsTheTopmostsOwnCallback) {
    bool ownCallbackRan = false;
    for (Dialog* d : dialogs) d->Open();
    tick(SETTLE);
    dialogs[2]->OnDialogClosedHandler = [&] { ownCallbackRan = true; };
    main->CloseAllDialogs();
    EXPECT_TRUE(dialogs[2]->IsClosing);
    EXPECT_FALSE(dialogs[1]->IsClosing);  // waits for the one above
    tick(0.3f);
    EXPECT_EQ(main->DialogCount(), 2u);
    EXPECT_TRUE(dialogs[1]->IsClosing);
    tick(1.0f);
    EXPECT_EQ(main->DialogCount(), 0u);
    EXPECT_FALSE(ownCallbackRan);
}

TEST_F(PanelTest, GoToMainPanelClosesTheDialogThenHidesEachPanelAndCallsBackOnce) {
    other->Appear();
    tick(SETTLE);
    play->Appear();
    tick(SETTLE);
    dialogs[0]->Open();
    tick(SETTLE);
    int arrived = 0;
    PanelManager& manager = PanelManager::Instance();
    manager.OnWentBackToMainPanelHandler = [&] { ++arrived; };
    manager.GoToMainPanel();
    manager.GoToMainPanel();  // a second request while one is pending changes nothing

    std::vector<std::string> steps;
    for (int frame = 0; frame < 240 && manager.IsGogingBackToMainPanel; ++frame) {
        manager.Update();
        engine.Tick(1.0f / 60);
        const std::string now = active()->Name() + "/" + std::to_string(active()->DialogCount());
        if (steps.empty() || steps.back() != now) steps.push_back(now);
    }
    manager.Update();
    EXPECT_EQ(steps, (std::vector<std::string>{"QuestionPanel/1", "QuestionPanel/0", "CourseSelectPanel/0",
                                               "MainPanel/0"}));
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(manager.IsGogingBackToMainPanel);
}

TEST(PanelManagerTest, BackWithoutAnActivePanelDoesNothing) {
    PanelManager::Instance().Reset();
    PanelManager::Instance().GoBack(false);
    EXPECT_EQ(PanelManager::Instance().ActivePanel(), nullptr);
}

TEST_F(PanelTest, ADialogClosingWhileAnotherPanelIsActiveLeavesItsOwnStack) {
    dialogs[0]->Open();
    tick(SETTLE);
    other->Appear();  // the dialog's panel is no longer the active one
    tick(SETTLE);
    dialogs[0]->Close();
    tick(SETTLE);
    EXPECT_EQ(other->DialogCount(), 0u);
    // Left on the menu's stack, closed, it would swallow every later back there.
    EXPECT_EQ(main->DialogCount(), 0u);
    EXPECT_FALSE(dialogs[0]->IsOpen());
}

}  // namespace
}  // namespace hm
