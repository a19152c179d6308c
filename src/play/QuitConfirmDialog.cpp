/*
 * Builds a modal yes/no dialog once, hidden, and reuses it for each question. Open sets the text
 * and shows it; a button's click goes through answer, which runs the matching handler and then
 * Close, which hides the view and runs OnClosed. The open flag makes a second answer or a second
 * Close do nothing.
 */
#include "play/QuitConfirmDialog.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

Button& pill(View& parent, const char* name, const std::string& caption, const Color& face, Vec2 at) {
    Button& b = parent.AddChild<Button>(name);
    b.RaycastTarget = true;
    b.Place({0.5f, 1.0f}, {0.5f, 0.5f}, at, {300, 130});
    ShapeView& bg = b.AddChild<ShapeView>("Face");
    bg.Stretch();
    bg.FillColor = face;
    // Half of the 130 height, so both ends are full half circles.
    bg.Radii = CornerRadii::All(65);
    bg.ShadowSize = 6;
    Label& l = b.AddChild<Label>("Caption", caption);
    l.Stretch();
    l.FontSize = 60;
    return b;
}

}  // namespace

QuitConfirmDialog::QuitConfirmDialog() : View("QuitConfirmDialog") {
    Stretch();
    SetDrawLayer("Dialogs", 50);
    RaycastTarget = true;  // the shade takes every touch while open
    ShapeView& shade = AddChild<ShapeView>("Shade");
    shade.Stretch();
    shade.FillColor = palette::BROWN.WithAlpha(0.35f);
    ShapeView& card = AddChild<ShapeView>("Card");
    card.Place({0.5f, 0.45f}, {0.5f, 0.5f}, {}, {900, 560});
    card.FillColor = Color::White();
    card.Radii = CornerRadii::All(40);
    card.ShadowSize = 12;
    message = &card.AddChild<Label>("Message");
    message->Stretch(60, 50, 60, 220);
    message->Wrap = true;
    message->BestFit = true;
    message->MaxSize = 58;
    // The captions are chosen here, once; Open does not look at the menu language again.
    MenuStringManager& strings = MenuStringManager::Instance();
    const bool jp = strings.GetMenuLanguage() == Language::Jp;
    yes = &pill(card, "Yes", jp ? "はい" : "Yes", palette::KEY_FACE, {-190, -110});
    no = &pill(card, "No", jp ? "いいえ" : "No", palette::BLANK_FILL, {190, -110});
    yes->OnClick.Connect([this] { answer(true); });
    no->OnClick.Connect([this] { answer(false); });
    GetAnimator().AddState(Clips::PopIn("Appear", 0.25f));
    SetActive(false);
}

void QuitConfirmDialog::Open(const std::string& text) {
    message->Text = text;
    open = true;
    SetActive(true);
    GetAnimator().Play("Appear", true);
}

void QuitConfirmDialog::answer(bool saidYes) {
    if (!open) return;
    // Copied before the call, so a handler may overwrite OnYes or OnNo without destroying the
    // function that is running.
    auto handler = saidYes ? OnYes : OnNo;
    if (handler) handler();
    Close();
}

void QuitConfirmDialog::Close() {
    if (!open) return;
    // Cleared before OnClosed runs, so a Close from inside that handler returns at once.
    open = false;
    SetActive(false);
    if (OnClosed) {
        auto closed = OnClosed;
        closed();
    }
}

}  // namespace hm
