// The shared confirmation dialog: which rows each type shows, the answers' handlers, and the
// slider that unlocks yes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Slider.h"
#include "shell/ConfirmDialog.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

// Exercises the shared confirmation dialog in a simulated engine: the rows shown for each type,
// the order of callbacks after an answer, and the slider that enables yes. open() sets the type
// first, then opens through ConfirmDialogManager and runs half a second of frames so that the
// dialog is up before a test looks at it. PanelManager and SoundEffectManager are singletons that
// outlive a test, so SetUp resets the panels and the sound counts, and TearDown lets go of the
// panel before the engine is destroyed.
class ConfirmDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        PanelManager::Instance().Reset();
        panel = &engine.Root().AddChild<Panel>("MainPanel");
        PanelManager::Instance().SetActivePanel(panel);
        dialog = &engine.Root().AddChild<ConfirmDialog>();
        tick(0);
        SoundEffectManager::Instance().ResetCounts();
    }
    void TearDown() override { PanelManager::Instance().Reset(); }
    // The leading zero-length frame runs even for tick(0), which SetUp uses to let the new objects
    // have a first frame.
    void tick(float seconds) {
        engine.Tick(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    void open(ConfirmDialog::Type type) {
        dialog->SetDialogType(type);
        ConfirmDialogManager::Instance().OpenConfirmDialog();
        tick(0.5f);
    }

    Engine engine;
    Panel* panel = nullptr;
    ConfirmDialog* dialog = nullptr;
};

TEST_F(ConfirmDialogTest, EachTypeShowsItsButtonsAndSliderRow) {
    struct Case {
        ConfirmDialog::Type type;
        bool no, later, slider, yesEnabled;
    };
    // The order matters: OK comes again after the slider type, on the same dialog, to catch a
    // slider row or a disabled yes left behind.
    const Case cases[] = {
        {ConfirmDialog::Type::OK, false, false, false, true},
        {ConfirmDialog::Type::Yes_No, true, false, false, true},
        {ConfirmDialog::Type::Yes_No_Later, true, true, false, true},
        {ConfirmDialog::Type::Yes_No_Slider, true, false, true, false},
        // After a slider confirmation, OK shows no slider and an enabled yes.
        {ConfirmDialog::Type::OK, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Moves the slider off zero before opening, so that the zero expected below proves that
        // opening resets it.
        dialog->YesUnlockSlider->SetValue(0.5f, false);
        open(c.type);
        EXPECT_TRUE(dialog->YesButton->IsActiveSelf());
        EXPECT_EQ(dialog->NoButton->IsActiveSelf(), c.no);
        EXPECT_EQ(dialog->LaterButton->IsActiveSelf(), c.later);
        EXPECT_EQ(dialog->SliderBase->IsActiveSelf(), c.slider);
        EXPECT_EQ(dialog->YesButton->IsInteractable(), c.yesEnabled);
        EXPECT_EQ(dialog->YesUnlockSlider->Value(), 0.0f);
        dialog->Close();
        // The dialog needs time to finish closing before the next case opens it again.
        tick(0.5f);
    }
}

TEST_F(ConfirmDialogTest, EachAnswerRunsOnlyItsHandlerThenCloses) {
    // Pointers to members let one loop press each button, and the name doubles as the prefix of
    // the expected call.
    const std::vector<std::pair<std::string, RoundedButton* ConfirmDialog::*>> buttons = {
        {"yes", &ConfirmDialog::YesButton},
        {"no", &ConfirmDialog::NoButton},
        {"later", &ConfirmDialog::LaterButton}};
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        std::vector<std::string> calls;
        // Drops the callbacks of the round before, which refer to that round's own list of calls.
        dialog->ClearHandlers();
        // Adds the closing state to the entry: "yes:0" means that the handler ran while the dialog
        // was not yet closing.
        dialog->OnYesSelectedHandler = [&] { calls.push_back("yes:" + std::to_string(dialog->IsClosing)); };
        dialog->OnNoSelectedHandler = [&] { calls.push_back("no:" + std::to_string(dialog->IsClosing)); };
        dialog->OnLaterButtonSelectedHandler = [&] {
            calls.push_back("later:" + std::to_string(dialog->IsClosing));
        };
        dialog->OnDialogClosedHandler = [&] { calls.push_back("closed"); };
        open(ConfirmDialog::Type::Yes_No_Later);
        RoundedButton& b = *(dialog->*button);
        const Vec2 at = b.CanvasBounds().Center();
        // A press and release at the button's centre goes through real input, so hit testing is
        // covered as well as the handler.
        engine.PushInput(InputEvent::Down(at));
        engine.PushInput(InputEvent::Up(at));
        tick(0.5f);
        // The handler runs before the dialog starts closing; the closed callback once it has gone.
        EXPECT_EQ(calls, (std::vector<std::string>{name + ":0", "closed"}));
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(panel->DialogCount(), 0u);
    }
}

TEST_F(ConfirmDialogTest, ClearHandlersEmptiesEveryCallback) {
    int ran = 0;
    // One counting lambda is copied into all five callbacks, and each copy raises the same ran.
    dialog->OnYesSelectedHandler = dialog->OnNoSelectedHandler = dialog->OnLaterButtonSelectedHandler =
        dialog->OnDialogOpenedHandler = dialog->OnDialogClosedHandler = [&] { ++ran; };
    dialog->ClearHandlers();
    open(ConfirmDialog::Type::Yes_No);
    // Opening, answering yes and closing would each have raised ran. The run also shows that the
    // dialog works with its callbacks empty.
    dialog->OnYesSelected();
    tick(0.5f);
    EXPECT_EQ(ran, 0);
}

TEST_F(ConfirmDialogTest, SliderUnlocksYesAtTheThresholdWithOneSound) {
    open(ConfirmDialog::Type::Yes_No_Slider);
    Slider& slider = *dialog->YesUnlockSlider;
    // Yes is still locked at 0.95 and unlocks at 0.96 with one sound. Going on to 1.0 adds none,
    // dropping to 0.7 locks silently, and crossing again to 0.99 plays the second.
    const struct {
        float value;
        bool enabled;
        int sounds;
    } steps[] = {{0.5f, false, 0}, {0.95f, false, 0}, {0.96f, true, 1},
                 {1.0f, true, 1},  {0.7f, false, 1},  {0.99f, true, 2}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        slider.SetValue(s.value);
        EXPECT_EQ(dialog->YesButton->IsInteractable(), s.enabled);
        EXPECT_EQ(SoundEffectManager::Instance().PlayCount(SoundEffect::CorrectShort), s.sounds);
    }
    // Reopening locks it again.
    dialog->Close();
    tick(0.5f);
    // The slider was left at 0.99, so yes would be enabled if opening did not reset it. No frame
    // runs before the check, so the lock must be set within Open.
    dialog->Open();
    EXPECT_FALSE(dialog->YesButton->IsInteractable());
}

}  // namespace
}  // namespace hm
