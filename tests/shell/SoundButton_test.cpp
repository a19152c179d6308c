/*
 * Checks that sound buttons on different screens stay in step with one stored setting and with the
 * music volume. The fixture keeps the setting in a string: the effect manager reads it through one
 * callback, and the button manager writes it through another and so leaves a list of writes.
 * Presses travel through the engine as pointer events, and the result is read from the buttons,
 * the string and a real mixer. The managers are singletons, so whatever points into the fixture is
 * installed before the buttons are made and taken out again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "shell/SoundButton.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

// Two sound buttons, as on two screens, over a sound setting kept here and a real mixer.
class SoundButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SoundEffectManager::SetSoundSettingSource([this] { return stored; });
        SoundButtonManager::Instance().StoreSoundSetting = [this](const std::string& v) {
            stored = v;
            writes.push_back(v);
        };
        BgmManager::Instance().SetVolume("LARGE");
        BgmManager::Instance().SetOutput(&mixer, &bank);
        for (float x : {-200.0f, 200.0f}) {
            SoundButton& b = engine.Root().AddChild<SoundButton>();
            b.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {160, 160});
            buttons.push_back(&b);
        }
        engine.Tick(DT);
    }
    // The mixer, the bank and the captured fixture are about to be destroyed while the managers
    // live on, so each link to them is cut here.
    void TearDown() override {
        BgmManager::Instance().StopBgm();
        BgmManager::Instance().SetOutput(nullptr, nullptr);
        SoundEffectManager::SetSoundSettingSource(nullptr);
        SoundButtonManager::Instance().StoreSoundSetting = nullptr;
    }
    void press(SoundButton& b, Vec2 releaseAt) {
        engine.PushInput(InputEvent::Down(b.CanvasBounds().Center()));
        engine.Tick(DT);
        engine.PushInput(InputEvent::Move(releaseAt));
        engine.Tick(DT);
        // Read after the down and the move but before the up, so a button that switched on the
        // press would already show its new state.
        released = b.IsOn();
        engine.PushInput(InputEvent::Up(releaseAt));
        engine.Tick(DT);
    }
    bool allShow(bool on) const {
        for (SoundButton* b : buttons)
            if (b->IsOn() != on) return false;
        return true;
    }

    std::string stored = "ON";
    std::vector<std::string> writes;
    bool released = false;
    SoundBank bank{{}, {{"Menu", AudioClip{48000, std::vector<float>(48000, 0.5f)}}}};
    Mixer mixer;
    Engine engine;
    std::vector<SoundButton*> buttons;
};

TEST_F(SoundButtonFixture, AnyButtonSwitchesTheSettingTheMusicAndEveryOtherButtonOnRelease) {
    SoundButtonManager::Instance().Start();
    // Start writes the setting back even though it has not changed, so it accounts for the one
    // entry here.
    EXPECT_EQ(writes, std::vector<std::string>{"ON"});  // written back once per start
    EXPECT_TRUE(allShow(true));
    BgmManager::Instance().PlayBgm(Bgm::Menu);

    press(*buttons[1], buttons[1]->CanvasBounds().Center());
    EXPECT_TRUE(released) << "switched on the press, not the release";
    EXPECT_EQ(stored, "OFF");
    EXPECT_TRUE(allShow(false));
    EXPECT_FLOAT_EQ(mixer.MusicVolume(), 0.0f);
    EXPECT_TRUE(mixer.IsMusicPlaying());  // silenced, still running

    // The other button is used to switch back on. It was turned off by its neighbour, so it has to
    // toggle from the shared state and not from its own last press.
    press(*buttons[0], buttons[0]->CanvasBounds().Center());
    EXPECT_EQ(stored, "ON");
    EXPECT_TRUE(allShow(true));
    EXPECT_FLOAT_EQ(mixer.MusicVolume(), 0.3f);
}

TEST_F(SoundButtonFixture, ReleasingOutsideTheButtonSwitchesNothing) {
    press(*buttons[0], {0, 600});
    EXPECT_EQ(stored, "ON");
    EXPECT_TRUE(allShow(true));
    // Start is not called in this test, so any write, even of the same value, would have come from
    // the press.
    EXPECT_TRUE(writes.empty());
}

TEST_F(SoundButtonFixture, AButtonMadeLaterShowsTheStoredSettingAndAGoneOneIsForgotten) {
    stored = "OFF";
    SoundButton& late = engine.Root().AddChild<SoundButton>();
    EXPECT_FALSE(late.IsOn());
    // Compared with the size before, not with a fixed number, since the list belongs to a
    // singleton.
    const size_t before = SoundButtonManager::Instance().SoundButtons().size();
    late.Destroy();
    engine.Tick(DT);
    EXPECT_EQ(SoundButtonManager::Instance().SoundButtons().size(), before - 1);
    SoundButtonManager::Instance().TurnOnAllSoundButtons();  // must not touch the destroyed one
    EXPECT_TRUE(allShow(true));
}

}  // namespace
}  // namespace hm
