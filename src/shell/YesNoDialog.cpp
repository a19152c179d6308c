#include "shell/YesNoDialog.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/RoundedButton.h"
#include "text/TextTranslator.h"

namespace hm {

YesNoDialog::YesNoDialog(std::string name, std::string messageKey, bool withNo) : Dialog(std::move(name)) {
    RaycastTarget = true;  // the shade takes every touch that misses the card
    ShapeView& shade = AddChild<ShapeView>("Shade");
    shade.Stretch();
    shade.FillColor = Color::Hex(0x68331C, 0.38f);
    ShapeView& card = AddChild<ShapeView>("Card");
    card.Place({0.5f, 0.45f}, {0.5f, 0.5f}, {}, {880, 520});
    card.FillColor = Color::White();
    card.Radii = CornerRadii::All(44);
    card.ShadowSize = 16;
    card.RaycastTarget = true;
    card.GetAnimator().AddState(Clips::PopIn("Appear"));
    card.GetAnimator().AddState(Clips::Disappear("Disappear"));
    Card = &card;

    Label& message = card.AddChild<Label>("Message");
    message.Stretch(60, 50, 60, 220);
    message.Wrap = true;
    message.BestFit = true;
    message.MaxSize = 56;
    message.MinSize = 28;
    message.LineSpacing = 1.2f;
    message.TextColor = palette::BROWN;
    Translator = &TextTranslator::Attach(message, std::move(messageKey));

    YesButton = &card.AddChild<RoundedButton>("YesButton", "", palette::KEY_FACE);
    YesButton->OnClickedHandler = [this] { OnYesSelected(); };
    TextTranslator::Attach(*YesButton->Caption, withNo ? "YES" : "OK");
    if (withNo) {
        NoButton = &card.AddChild<RoundedButton>("NoButton", "", palette::BLANK_FILL);
        NoButton->onClickedSound = SoundEffect::Click3;
        NoButton->OnClickedHandler = [this] { OnNoSelected(); };
        TextTranslator::Attach(*NoButton->Caption, "NO");
        YesButton->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {-190, -50}, {320, 140});
        NoButton->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {190, -50}, {320, 140});
    } else {
        YesButton->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -50}, {360, 140});
    }
}

void YesNoDialog::OnYesSelected() {
    Close();
    if (OnYesSelectedHandler) OnYesSelectedHandler();
}

void YesNoDialog::OnNoSelected() {
    Close();
}

}  // namespace hm
