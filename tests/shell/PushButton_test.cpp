// The push button's pressed look, sounds and disabled state, through real pointer events.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "shell/PushButton.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

// Hosts one button with a caption and an icon at known anchors, so a test can read the pressed
// look straight from those numbers. The down, up and click sounds are three different effects,
// which lets their play counts be told apart.
class PushButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = &engine.Root().AddChild<PushButton>("Button");
        button->RaycastTarget = true;
        button->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
        caption = &button->AddChild<Label>("Caption", "Go");
        caption->AnchorMin = {0.1f, 0.1f};
        caption->AnchorMax = {0.9f, 0.8f};
        icon = &button->AddChild<View>("Icon");
        icon->AnchorMin = {0, 0};
        icon->AnchorMax = {0.2f, 1};
        button->Caption = caption;
        button->Icon = icon;
        // A press adds this to the Y anchors: the caption goes from 0.1 to 0.15 and from 0.8 to
        // 0.85, and the icon's lower edge from 1 to 1.05.
        button->CaptionShiftHeight = 0.05f;
        button->onPointerDownSound = SoundEffect::Click4;
        button->onPointerUpSound = SoundEffect::Click5;
        button->onClickedSound = SoundEffect::Click1;
        button->OnClickedHandler = [this] { ++clicks; };
        engine.Tick(0);
        // The counts live in a singleton that outlasts the test, so they are cleared here or an
        // earlier test's plays would be added in.
        SoundEffectManager::Instance().ResetCounts();
    }
    int count(SoundEffect e) const { return SoundEffectManager::Instance().PlayCount(e); }
    Vec2 centre() const { return button->CanvasBounds().Center(); }

    Engine engine;
    PushButton* button = nullptr;
    Label* caption = nullptr;
    View* icon = nullptr;
    int clicks = 0;
};

TEST_F(PushButtonTest, PressSinksCaptionAndIconOnARaisedButtonAndReleaseRestoresThem) {
    for (bool raised : {true, false}) {
        SCOPED_TRACE(raised);
        button->Is3dButton = raised;
        engine.PushInput(InputEvent::Down(centre()));
        engine.Tick(0);
        EXPECT_FLOAT_EQ(caption->AnchorMin.Y, raised ? 0.15f : 0.1f);
        EXPECT_FLOAT_EQ(caption->AnchorMax.Y, raised ? 0.85f : 0.8f);
        EXPECT_FLOAT_EQ(icon->AnchorMax.Y, 1.05f);  // the icon moves on flat buttons too
        // Released away from the button: no click, but the look comes back.
        engine.PushInput(InputEvent::Move(centre() + Vec2{0, 600}));
        // 600 from the centre is well past the edge, which lies 100 away on a button 200 high.
        engine.PushInput(InputEvent::Up(centre() + Vec2{0, 600}));
        engine.Tick(0);
        EXPECT_FLOAT_EQ(caption->AnchorMin.Y, 0.1f);
        EXPECT_FLOAT_EQ(icon->AnchorMax.Y, 1.0f);
    }
    EXPECT_EQ(clicks, 0);
    // The counts run over both passes, one press each. The release sound plays even when the
    // pointer goes up outside the button.
    EXPECT_EQ(count(SoundEffect::Click4), 2);
    EXPECT_EQ(count(SoundEffect::Click5), 2);
    EXPECT_EQ(count(SoundEffect::Click1), 0);
}

TEST_F(PushButtonTest, ClickPlaysItsSoundThenRunsTheHandler) {
    // The count is read inside the handler, so a sound played after it would still show 0 here.
    // The click total checked below proves that the handler ran at all.
    button->OnClickedHandler = [this] {
        EXPECT_EQ(count(SoundEffect::Click1), 1);
        ++clicks;
    };
    engine.PushInput(InputEvent::Down(centre()));
    engine.PushInput(InputEvent::Up(centre()));
    engine.Tick(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, DisabledButtonIsGreyedSilentAndStill) {
    // Raised on purpose: a flat button leaves its caption in place anyway, so the anchor check
    // below would prove nothing.
    button->Is3dButton = true;
    button->DisableInteraction();
    EXPECT_EQ(button->Tint, PushButton::DISABLED_FACE);
    engine.PushInput(InputEvent::Down(centre()));
    engine.Tick(0);
    EXPECT_FLOAT_EQ(caption->AnchorMin.Y, 0.1f);
    engine.PushInput(InputEvent::Up(centre()));
    engine.Tick(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(count(SoundEffect::Click4) + count(SoundEffect::Click5) + count(SoundEffect::Click1), 0);

    button->EnableInteraction();
    EXPECT_EQ(button->Tint, PushButton::ENABLED_FACE);
    // Down and up queued for the same tick still make one click, and the press made while disabled
    // adds none.
    engine.PushInput(InputEvent::Down(centre()));
    engine.PushInput(InputEvent::Up(centre()));
    engine.Tick(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, DisablingMidPressPutsTheCaptionBackWithoutAReleaseSound) {
    button->Is3dButton = true;
    engine.PushInput(InputEvent::Down(centre()));
    engine.Tick(0);
    // No tick follows before the checks, so the caption has to be back when this call returns, not
    // a frame later.
    button->DisableInteraction();
    EXPECT_FLOAT_EQ(caption->AnchorMin.Y, 0.1f);
    EXPECT_EQ(count(SoundEffect::Click5), 0);
}

// No tick runs between the calls, so IsShowing has to change with the call itself and not when the
// animation ends.
TEST_F(PushButtonTest, ShowingFollowsAppearDisappearAndHide) {
    EXPECT_TRUE(button->IsShowing());
    button->Hide();
    EXPECT_FALSE(button->IsShowing());
    button->Disappear();  // not showing: nothing to play
    EXPECT_EQ(button->GetAnimator().CurrentState(), "Hide");
    button->Appear();
    EXPECT_TRUE(button->IsShowing());
    EXPECT_EQ(button->GetAnimator().CurrentState(), "Appear");
    button->Disappear();
    EXPECT_FALSE(button->IsShowing());
    button->Reset();
    EXPECT_EQ(button->GetAnimator().CurrentState(), "idle");
}

}  // namespace
}  // namespace hm
