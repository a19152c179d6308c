/*
 * Builds a card with a translated message and one or two buttons, and closes itself on either
 * answer. The buttons call the member functions, which read the yes handler at the moment of the
 * tap, so the owner can install it after construction.
 */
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
    ShapeView& card = AddShadeAndCard(44);
    card.Place({0.5f, 0.45f}, {0.5f, 0.5f}, {}, {880, 520});

    Label& message = card.AddChild<Label>("Message");
    // The 220 at the bottom keeps the text clear of the buttons, which reach 50 + 140 = 190 up
    // from the card's edge.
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
        // Centres at -190 and 190 with a width of 320 leave a gap of 60 between the buttons.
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

// A no has no handler of its own; the dialog just closes.
void YesNoDialog::OnNoSelected() {
    Close();
}

}  // namespace hm
