/*
 * Shows one countdown caption on a card: the play time, a digit, the start or the time-up message.
 * The number given at construction fixes its size, colour, wording and clip. Play picks the label
 * for the menu language and starts the clip; when that clip ends the item hides itself and calls
 * its handler, which lets an owner chain several items.
 */
#include "play/CountDownDisplay.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// A digit swells in, holds a beat and shrinks away: about one second each, like a count aloud.
AnimationClip countClip(const std::string& name, float hold, float overshoot) {
    // With a hold of 0.45 the clip lasts 0.95 s: the scale peaks at 0.25 s, settles to 1 by 0.7 s,
    // then grows to 1.4 while the caption fades.
    const float in = 0.25f, out = 0.25f;
    const float d = in + hold + out;
    AnimationClip c(name, d);
    c.Key(AnimProperty::Scale, 0, 0.3f, Ease::OutBack)
        .Key(AnimProperty::Scale, in, overshoot, Ease::InOutSine);
    c.Key(AnimProperty::Scale, in + hold, 1.0f, Ease::InQuad).Key(AnimProperty::Scale, d, 1.4f);
    // Full opacity comes at 0.15 s, before the swell peaks.
    c.Key(AnimProperty::Alpha, 0, 0, Ease::OutQuad).Key(AnimProperty::Alpha, in * 0.6f, 1);
    c.Key(AnimProperty::Alpha, in + hold, 1, Ease::InQuad).Key(AnimProperty::Alpha, d, 0);
    return c;
}

Label& caption(View& parent, const char* name, float size, const Color& color) {
    Label& l = parent.AddChild<Label>(name);
    l.Stretch(80, 30, 80, 30);
    l.FontSize = size;
    // Longer captions ("Play time: 60 sec", the Japanese ones) shrink to the card.
    l.BestFit = true;
    l.MinSize = 40;
    l.MaxSize = size;
    l.TextColor = color;
    l.OutlineWidth = 10;
    l.OutlineColor = Color::White();
    return l;
}

}  // namespace

CountDownDisplay::CountDownDisplay(std::string name, int number) : View(std::move(name)), Number(number) {
    const bool big = number >= 1 && number <= 3;
    const float size = big ? 320.0f : (number == PLAY_TIME ? 110.0f : 170.0f);
    const Color color =
        number == TIME_UP ? palette::CORAL : (number == START ? palette::GREEN : palette::BROWN);
    // A soft card behind the caption keeps it readable over a plate full of digits.
    ShapeView& backdrop = AddChild<ShapeView>("Backdrop");
    // In a box 1000 wide the card is 440 wide for a digit and 920 for a longer caption.
    backdrop.Stretch(big ? 280 : 40, 20, big ? 280 : 40, 20);
    backdrop.FillColor = Color::White().WithAlpha(0.92f);
    backdrop.Radii = CornerRadii::All(60);
    backdrop.ShadowSize = 10;
    imageEn = &caption(*this, "ImageEn", size, color);
    imageJp = &caption(*this, "ImageJp", size, color);
    if (number == START) {
        imageEn->Text = "Start!";
        imageJp->Text = "スタート！";
    } else if (number == TIME_UP) {
        imageEn->Text = "Time's up!";
        imageJp->Text = "おしまい！";
    } else if (big) {
        // The play-time item gets no text here; its owner must call SetText once the duration is
        // known.
        SetText(std::to_string(number));
    }
    Animator& animator = GetAnimator();
    animator.AddState(countClip("CountDown", 0.45f, 1.1f));
    animator.AddState(countClip("Start", 0.5f, 1.15f));
    animator.AddState(countClip("PlayTimeDisplay", 1.0f, 1.05f));
    animator.AddState(countClip("TimeUp", 1.1f, 1.12f));
    animator.AddState(Clips::Hide("Hidden"));
    animator.SetDefaultState("Hidden");
    animator.Play("Hidden");
    // Other states of this animator, such as Hidden, can report an end too, so only the item's own
    // clip counts as finished.
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state == AnimationNameFor(Number)) OnAnimationFinished();
    });
}

// Fills both labels, so the text shows whichever language Play selects.
void CountDownDisplay::SetText(const std::string& text) {
    imageEn->Text = text;
    imageJp->Text = text;
}

std::string CountDownDisplay::AnimationNameFor(int number) {
    switch (number) {
        case TIME_UP:
            return "TimeUp";
        case START:
            return "Start";
        case PLAY_TIME:
            return "PlayTimeDisplay";
        default:
            return "CountDown";
    }
}

void CountDownDisplay::Play() {
    // Looked up at each Play, so a language change takes effect the next time the item is shown.
    const bool jp = MenuStringManager::Instance().GetMenuLanguage() == Language::Jp;
    imageJp->SetActive(jp);
    imageEn->SetActive(!jp);
    SetActive(true);
    GetAnimator().Play(AnimationNameFor(Number), true);
}

void CountDownDisplay::OnAnimationFinished() {
    // Hidden before the handler runs, so this caption is gone when the next one starts, and a
    // handler that plays this same item again is not overridden.
    GetAnimator().Play("Hidden");
    if (OnAnimationFinishedHandler) {
        // The handler may replace itself (the time-up item's is swapped in while it plays).
        auto handler = OnAnimationFinishedHandler;
        handler();
    }
}

}  // namespace hm
