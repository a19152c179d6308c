#pragma once
// The sound switch shown on several screens. Every sound button registers with SoundButtonManager,
// which keeps them all showing the one stored sound setting: pressing any of them switches sound
// for the whole game and every other button follows.
//
// Its face is drawn (a speaker with sound waves, or crossed out), not loaded: the game's art is
// made by code.
#include <string>
#include <vector>

#include <functional>

#include "shell/RoundedButton.h"

namespace hm {

class SoundButton : public RoundedButton {
public:
    explicit SoundButton(std::string name = "SoundButton");
    ~SoundButton() override;

    void TurnOn();
    void TurnOff();
    bool IsOn() const { return isOn; }

protected:
    // The switch happens on a release over the button (a click), not on the press.
    void OnClicked() override;

private:
    bool isOn = true;
};

class SoundButtonManager final {
public:
    static SoundButtonManager& Instance();

    void RegisterToSoundButtonList(SoundButton& button);
    void UnregisterFromSoundButtonList(SoundButton& button);
    const std::vector<SoundButton*>& SoundButtons() const { return buttons; }

    // Store "ON" / "OFF" as the sound setting, then show it on every button.
    void TurnOnAllSoundButtons();
    void TurnOffAllSoundButtons();
    // Shows the stored setting on every button, writing it back once (as at each start).
    void Start();
    // Shows `value` ("ON" or anything else) without storing it: the store changed it.
    void ShowSetting(const std::string& value);

    // Writes the sound setting; installed by whoever owns the store (nullptr: nothing is stored).
    std::function<void(const std::string&)> StoreSoundSetting;

private:
    SoundButtonManager() = default;
    std::vector<SoundButton*> buttons;
};

}  // namespace hm
