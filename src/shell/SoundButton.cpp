/*
 * Draws the speaker icon and keeps every registered sound button on the same setting. A click goes
 * to SoundButtonManager, which stores the new value and sets isOn on each button; the icon painter
 * reads isOn whenever it draws. The manager holds plain pointers, so buttons register in their
 * constructor and leave the list in their destructor.
 */
#include "shell/SoundButton.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "engine/shapes/ShapeView.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

// A speaker: a small box and a cone facing right, in the left half of the face.
void paintSpeaker(ShapeBuilder& b, const Rect& r, const Color& ink) {
    // All sizes are fractions of the shorter side, so the speaker keeps its proportions in a box
    // of any shape.
    const float s = std::min(r.W, r.H);
    const Vec2 c = r.Center();
    const float x0 = c.X - 0.36f * s;
    b.FillRoundedRect(x0, c.Y - 0.09f * s, 0.14f * s, 0.18f * s, CornerRadii::All(0.03f * s), ink);
    // With s = 100 the box spans 36 to 22 left of the centre and the cone 26 to 6 left, so they
    // overlap by 4 and show no gap. The cone's half height grows from 9 to 24.
    Path cone;
    cone.MoveTo({x0 + 0.10f * s, c.Y - 0.09f * s})
        .LineTo({x0 + 0.30f * s, c.Y - 0.24f * s})
        .LineTo({x0 + 0.30f * s, c.Y + 0.24f * s})
        .LineTo({x0 + 0.10f * s, c.Y + 0.09f * s})
        .Close();
    b.FillPath(cone, ink);
}

}  // namespace

SoundButton::SoundButton(std::string name) : RoundedButton(std::move(name), "", palette::BLANK_FILL) {
    Roundness = 0.5f;
    SetIcon(
        [this](ShapeBuilder& b, const Rect& r, const Color& tint) {
            const Color ink = palette::BROWN * tint;
            paintSpeaker(b, r, ink);
            const float s = std::min(r.W, r.H);
            const Vec2 c = r.Center();
            const float w = 0.07f * s;
            if (isOn) {
                // Two sound waves, arcs to the right of the cone.
                for (float radius : {0.2f * s, 0.34f * s}) {
                    Path arc;
                    const int n = 12;
                    for (int i = 0; i <= n; ++i) {
                        // Sweeps from -0.75 to 0.75 radians, about 43 degrees either side of
                        // straight right: i = 0 gives -0.75, 6 gives 0 and 12 gives 0.75. The loop
                        // includes n, so 12 segments use 13 points.
                        const float a = -0.75f + 1.5f * static_cast<float>(i) / n;
                        const Vec2 p{c.X - 0.02f * s + radius * std::cos(a), c.Y + radius * std::sin(a)};
                        if (i == 0)
                            arc.MoveTo(p);
                        else
                            arc.LineTo(p);
                    }
                    b.StrokePath(arc, w, ink);
                }
            } else {
                // With s = 100 the cross is centred 24 right of the middle and reaches 13 each
                // way, from 11 to 37, clear of the cone.
                const float x = c.X + 0.24f * s, d = 0.13f * s;
                const Color cross = palette::CORAL * tint;
                b.StrokeLine({x - d, c.Y - d}, {x + d, c.Y + d}, w, cross);
                b.StrokeLine({x - d, c.Y + d}, {x + d, c.Y - d}, w, cross);
            }
        },
        {0.18f, 0.14f}, {0.82f, 0.78f});
    // A new button takes the current setting for itself alone; nothing is stored and the other
    // buttons are left as they are.
    SoundButtonManager::Instance().RegisterToSoundButtonList(*this);
    if (SoundEffectManager::IsSoundOn())
        TurnOn();
    else
        TurnOff();
}

SoundButton::~SoundButton() {
    SoundButtonManager::Instance().UnregisterFromSoundButtonList(*this);
}

void SoundButton::TurnOn() {
    isOn = true;
}

void SoundButton::TurnOff() {
    isOn = false;
}

void SoundButton::OnClicked() {
    SoundButtonManager& manager = SoundButtonManager::Instance();
    // Tested once, before the manager call, because that call flips isOn on this button too.
    if (isOn) {
        manager.TurnOffAllSoundButtons();
        BgmManager::Instance().TurnOff();
    } else {
        manager.TurnOnAllSoundButtons();
        BgmManager::Instance().TurnOn();
    }
    // Runs last, so OnClickedHandler already sees the new state, and nothing here touches the
    // button after a handler that may destroy it.
    PushButton::OnClicked();
}

SoundButtonManager& SoundButtonManager::Instance() {
    static SoundButtonManager instance;
    return instance;
}

void SoundButtonManager::RegisterToSoundButtonList(SoundButton& button) {
    // Registering a button twice leaves a single entry.
    if (std::find(buttons.begin(), buttons.end(), &button) == buttons.end()) buttons.push_back(&button);
}

void SoundButtonManager::UnregisterFromSoundButtonList(SoundButton& button) {
    buttons.erase(std::remove(buttons.begin(), buttons.end(), &button), buttons.end());
}

void SoundButtonManager::TurnOnAllSoundButtons() {
    // Without a store callback the buttons still switch, but the choice is not written anywhere.
    if (StoreSoundSetting) StoreSoundSetting("ON");
    ShowSetting("ON");
}

void SoundButtonManager::TurnOffAllSoundButtons() {
    if (StoreSoundSetting) StoreSoundSetting("OFF");
    ShowSetting("OFF");
}

void SoundButtonManager::ShowSetting(const std::string& value) {
    for (SoundButton* b : buttons) {
        // The match is exact: "on" or an empty value shows as off. Only the buttons change here;
        // music is switched in OnClicked.
        if (value == "ON")
            b->TurnOn();
        else
            b->TurnOff();
    }
}

void SoundButtonManager::Start() {
    if (SoundEffectManager::IsSoundOn())
        TurnOnAllSoundButtons();
    else
        TurnOffAllSoundButtons();
}

}  // namespace hm
