/*
 * Runs one reusable question dialog whose type decides which buttons show, how tall the card is
 * and whether "yes" must first be unlocked with a slider. An asker clears the old handlers, sets
 * its own, then the type and message, and opens the dialog through the manager. An answer runs its
 * handler first and closes afterwards, so the handler can still choose what follows the close. The
 * manager holds a plain pointer that the dialog sets when built and takes back when destroyed; it
 * does not own the dialog.
 */
#include "shell/ConfirmDialog.h"

#include <vector>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Slider.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/RoundedButton.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CARD_WIDTH = 920;
constexpr float MESSAGE_HEIGHT = 290;
constexpr float SLIDER_ROW_HEIGHT = 170;
constexpr float BUTTON_ROW_HEIGHT = 200;
constexpr float BUTTON_HEIGHT = 150;
constexpr float PADDING = 50;

}  // namespace

ConfirmDialog::ConfirmDialog() : Dialog("ConfirmDialog") {
    ConfirmDialogManager& manager = ConfirmDialogManager::Instance();
    // The newest dialog wins; the earlier one lives on but can no longer be reached through the
    // manager.
    if (manager.confirmDialog) Log::Error("A second ConfirmDialog replaces the first");
    manager.confirmDialog = this;

    card = &AddShadeAndCard(56);

    DialogMessage = &card->AddChild<Label>("DialogMessage");
    DialogMessage->Wrap = true;
    DialogMessage->BestFit = true;
    DialogMessage->MaxSize = 56;
    DialogMessage->MinSize = 30;
    DialogMessage->LineSpacing = 1.2f;
    DialogMessage->TextColor = BROWN;

    SliderBase = &card->AddChild<View>("SliderBase");
    ShapeView& track = SliderBase->AddChild<ShapeView>("Track");
    track.Stretch(0, 30, 0, 30);
    track.FillColor = BLANK_FILL;
    track.Radii = CornerRadii::All(55);
    YesUnlockSlider = &SliderBase->AddChild<Slider>("YesUnlockSlider");
    YesUnlockSlider->Stretch(10, 30, 10, 30);
    YesUnlockSlider->RaycastTarget = true;
    YesUnlockSlider->TrackColor = BLANK_FILL;
    YesUnlockSlider->FillColor = LEAF;
    YesUnlockSlider->KnobColor = KEY_FACE;
    YesUnlockSlider->OnValueChanged.Connect(*this, [this](float) { OnSlierValueChanged(); });

    YesButton = &card->AddChild<RoundedButton>("YesButton", "", KEY_FACE);
    NoButton = &card->AddChild<RoundedButton>("NoButton", "", BLANK_FILL);
    LaterButton = &card->AddChild<RoundedButton>("LaterButton", "", Color::Hex(0xE7F3FB));
    YesButton->OnClickedHandler = [this] { OnYesSelected(); };
    NoButton->OnClickedHandler = [this] { OnNoSelected(); };
    LaterButton->OnClickedHandler = [this] { OnLaterButtonSelected(); };
    NoButton->onClickedSound = SoundEffect::Click3;
    LaterButton->onClickedSound = SoundEffect::Click3;

    // Comes last because it touches the buttons, slider and message made above; it gives the
    // dialog a complete layout before any asker sets a type.
    SetDialogType(Type::Yes_No);
}

ConfirmDialog::~ConfirmDialog() {
    ConfirmDialogManager& manager = ConfirmDialogManager::Instance();
    // A dialog that has been replaced must not unregister its successor, hence the comparison.
    if (manager.confirmDialog == this) manager.confirmDialog = nullptr;
}

// The dialog is shared, so handlers left by the last asker would run on the next one's answers.
// Call this before setting new ones.
void ConfirmDialog::ClearHandlers() {
    OnDialogOpenedHandler = nullptr;
    OnDialogClosedHandler = nullptr;
    OnYesSelectedHandler = nullptr;
    OnNoSelectedHandler = nullptr;
    OnLaterButtonSelectedHandler = nullptr;
}

void ConfirmDialog::SetDialogType(Type type) {
    // Stored first, because layoutRows() and relabel() read it.
    dialogType = type;
    const bool slider = type == Type::Yes_No_Slider;
    YesButton->SetActive(true);
    NoButton->SetActive(type != Type::OK);
    LaterButton->SetActive(type == Type::Yes_No_Later);
    SliderBase->SetActive(slider);
    if (slider)
        YesButton->DisableInteraction();
    else
        YesButton->EnableInteraction();
    // Brings the slider back to the start, so that an earlier unlock does not carry over. Open
    // does not do this, so set the type before each question.
    YesUnlockSlider->SetValue(0, false);
    // Must follow the SetActive calls above: the row is shared out among the buttons that are
    // active at this point.
    layoutRows();
    relabel();
}

void ConfirmDialog::SetMessageText(const std::string& message) {
    DialogMessage->SetText(message);
}

void ConfirmDialog::relabel() {
    MenuStringManager& strings = MenuStringManager::Instance();
    // The same button serves as "OK" and "yes", so its caption depends on the type. Open calls
    // this again, which picks up a language changed since the type was set.
    YesButton->Caption->SetText(strings.GetString(dialogType == Type::OK ? "OK" : "YES"));
    NoButton->Caption->SetText(strings.GetString("NO"));
    LaterButton->Caption->SetText(strings.GetString("LATER"));
}

void ConfirmDialog::layoutRows() {
    const bool slider = dialogType == Type::Yes_No_Slider;
    // 50 + 290 + 200 + 50 = 590 without the slider row, and 760 with it.
    const float height =
        PADDING + MESSAGE_HEIGHT + (slider ? SLIDER_ROW_HEIGHT : 0) + BUTTON_ROW_HEIGHT + PADDING;
    card->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {CARD_WIDTH, height});
    DialogMessage->AnchorMin = {0, 0};
    DialogMessage->AnchorMax = {1, 0};
    // The text keeps 60 from either side, leaving a width of 800 on the card of 920.
    DialogMessage->OffsetMin = {PADDING + 10, PADDING};
    DialogMessage->OffsetMax = {-PADDING - 10, PADDING + MESSAGE_HEIGHT};
    float y = PADDING + MESSAGE_HEIGHT;
    if (slider) {
        SliderBase->AnchorMin = {0, 0};
        SliderBase->AnchorMax = {1, 0};
        SliderBase->OffsetMin = {PADDING + 20, y};
        SliderBase->OffsetMax = {-PADDING - 20, y + SLIDER_ROW_HEIGHT};
        y += SLIDER_ROW_HEIGHT;
    }
    // The shown buttons share the row evenly, yes on the left as the children read it.
    std::vector<RoundedButton*> shown;
    // The order of this list is the order on screen, from left to right.
    for (RoundedButton* b : {YesButton, LaterButton, NoButton})
        if (b->IsActiveSelf()) shown.push_back(b);
    const float rowWidth = CARD_WIDTH - 2 * PADDING;
    const float gap = 36;
    // The row is 820 wide: two buttons get (820 - 36) / 2 = 392 each, three get (820 - 72) / 3,
    // about 249. A single button keeps 420 instead of filling the row, and the centring below
    // starts it at x = 250.
    const float width = shown.size() == 1 ? 420.0f
                                          : (rowWidth - gap * static_cast<float>(shown.size() - 1)) /
                                                static_cast<float>(shown.size());
    const float total = width * static_cast<float>(shown.size()) + gap * static_cast<float>(shown.size() - 1);
    float x = (CARD_WIDTH - total) * 0.5f;
    for (RoundedButton* b : shown) {
        // Placed by its centre, while x runs along the left edges; hence the half width.
        b->Place({0, 0}, {0.5f, 0.5f}, {x + width * 0.5f, y + BUTTON_ROW_HEIGHT * 0.5f},
                 {width, BUTTON_HEIGHT});
        x += width + gap;
    }
}

void ConfirmDialog::Open() {
    for (RoundedButton* b : {YesButton, NoButton, LaterButton}) b->Reset();
    relabel();
    Dialog::Open();
    // Done last, so that neither the reset nor the base opening can leave "yes" enabled before the
    // slider has been pushed.
    if (dialogType == Type::Yes_No_Slider) YesButton->DisableInteraction();
}

void ConfirmDialog::OnYesSelected() {
    if (OnYesSelectedHandler) {
        // Runs a copy, since the handler may clear or replace the member while it is still
        // running. The other two answers do the same.
        auto handler = OnYesSelectedHandler;
        handler();
    }
    // Closing comes after the handler, which lets the handler swap OnDialogClosedHandler for the
    // step that should follow; the review request relies on this order.
    Close();
}

void ConfirmDialog::OnNoSelected() {
    if (OnNoSelectedHandler) {
        auto handler = OnNoSelectedHandler;
        handler();
    }
    Close();
}

void ConfirmDialog::OnLaterButtonSelected() {
    if (OnLaterButtonSelectedHandler) {
        auto handler = OnLaterButtonSelectedHandler;
        handler();
    }
    Close();
}

void ConfirmDialog::OnSlierValueChanged() {
    // In the other types the slider has no say, so "yes" stays enabled whatever its value.
    if (dialogType != Type::Yes_No_Slider) {
        YesButton->EnableInteraction();
        return;
    }
    const bool unlocked = YesUnlockSlider->Value() >= SLIDER_UNLOCK_VALUE;
    // Read before the button changes, so the sound marks the crossing only: moving from 0.95 to
    // 0.96 plays it, going on to 0.98 does not. Sliding back below 0.96 locks "yes" again, and the
    // next crossing plays it once more.
    const bool wasEnabled = YesButton->IsInteractable();
    if (unlocked) {
        YesButton->EnableInteraction();
        if (!wasEnabled) SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::CorrectShort);
    } else {
        YesButton->DisableInteraction();
    }
}

ConfirmDialogManager& ConfirmDialogManager::Instance() {
    // Built on first use, so the dialog's constructor can register itself however early it runs.
    static ConfirmDialogManager manager;
    return manager;
}

ConfirmDialog* ConfirmDialogManager::GetConfirmDialog() const {
    return confirmDialog;
}

// Opens the dialog with whatever type, message and handlers it holds at this moment. Without a
// dialog it only logs, and no handler runs, so an asker that waits for an answer should test
// GetConfirmDialog() first.
void ConfirmDialogManager::OpenConfirmDialog() {
    if (!confirmDialog) {
        Log::Error("No confirmation dialog to open");
        return;
    }
    confirmDialog->SetActive(true);
    confirmDialog->Open();
}

// Closes without an answer: the yes, no and later handlers are not run. Does nothing when no
// dialog is registered.
void ConfirmDialogManager::CloseConfirmDialog() {
    if (confirmDialog) confirmDialog->Close();
}

}  // namespace hm
