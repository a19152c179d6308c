/*
 * Builds a card with five tappable stars and two buttons, and turns the confirmed choice into one
 * of two handlers plus a report. OnStarClicked records the choice and enables yes,
 * OnYesButtonSelected reads it, and ResetStars clears it for the next request. The star faces hold
 * no state of their own: they read starOn when painted.
 */
#include "services/DummyRateDialog.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CARD_WIDTH = 940;
constexpr float CARD_HEIGHT = 760;
constexpr float STAR_SIZE = 150;

}  // namespace

DummyRateDialog::DummyRateDialog() : Dialog("DummyRateDialog") {
    ShapeView& card = AddShadeAndCard(56);
    card.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {CARD_WIDTH, CARD_HEIGHT});

    title = &card.AddChild<Label>("Title");
    title->Place({0.5f, 0}, {0.5f, 0}, {0, 60}, {CARD_WIDTH - 120, 200});
    title->BestFit = true;
    title->Wrap = true;
    title->MaxSize = 60;
    title->TextColor = BROWN;

    // Stars stand 170 units apart, centred on the card: x runs -340, -170, 0, 170, 340, so star 3
    // is in the middle.
    const float startX = -2.0f * (STAR_SIZE + 20);
    for (int k = 1; k <= NUM_STARS; ++k) {
        PushButton& star = card.AddChild<PushButton>("Star" + std::to_string(k));
        star.RaycastTarget = true;
        star.Place({0.5f, 0}, {0.5f, 0.5f}, {startX + static_cast<float>(k - 1) * (STAR_SIZE + 20), 370},
                   {STAR_SIZE, STAR_SIZE});
        ShapeView& face = star.AddChild<ShapeView>("Face");
        face.Stretch();
        face.Fill = false;
        // The star number k is captured by value, so each face asks for its own state. The shadow
        // star is painted first, 6 units lower, to lie beneath the face.
        face.Painter = [this, k](ShapeBuilder& sb, const Rect& r, const Color& tint) {
            const Vec2 c = r.Center();
            const float outer = r.W * 0.48f;
            sb.FillStar(c + Vec2{0, 6}, outer, outer * 0.5f, 5, 0, SHADOW * tint);
            sb.FillStar(c, outer, outer * 0.5f, 5, 0, (IsStarOn(k) ? GOLD : STAR_EMPTY) * tint);
        };
        star.OnClickedHandler = [this, k] { OnStarClicked(k); };
        stars[static_cast<size_t>(k - 1)] = &star;
    }

    LaterButton = &card.AddChild<RoundedButton>("LaterButton", "", BLANK_FILL);
    LaterButton->Place({0.5f, 1}, {0.5f, 1}, {-220, -60}, {380, 150});
    LaterButton->OnClickedHandler = [this] { OnLaterButtonSelected(); };
    YesButton = &card.AddChild<RoundedButton>("YesButton", "", KEY_FACE);
    YesButton->Place({0.5f, 1}, {0.5f, 1}, {220, -60}, {380, 150});
    YesButton->OnClickedHandler = [this] { OnYesButtonSelected(); };
    // Both calls use the buttons, and Relabel the title too, so they come after everything is
    // built.
    ResetStars();
    Relabel();
}

void DummyRateDialog::Relabel() {
    MenuStringManager& strings = MenuStringManager::Instance();
    title->SetText(strings.GetString("RATE_THIS_APP_MESSAGE"));
    LaterButton->Caption->SetText(strings.GetString("LATER"));
    YesButton->Caption->SetText(strings.GetString("OK"));
}

void DummyRateDialog::ResetStars() {
    starOn.fill(false);
    selectedStarId = 0;
    YesButton->DisableInteraction();
}

bool DummyRateDialog::IsStarOn(int star_id) const {
    // The range is tested before the array is indexed, so a number outside 1 to 5 reads as off.
    return star_id >= 1 && star_id <= NUM_STARS && starOn[static_cast<size_t>(star_id - 1)];
}

void DummyRateDialog::OnStarClicked(int star_id) {
    if (star_id < 1 || star_id > NUM_STARS) return;
    // Each tap sets all five: star 3 after star 5 turns 4 and 5 off again.
    for (int k = 1; k <= NUM_STARS; ++k) starOn[static_cast<size_t>(k - 1)] = k <= star_id;
    selectedStarId = star_id;
    YesButton->EnableInteraction();
}

void DummyRateDialog::OnLaterButtonSelected() {
    if (OnLaterButtonSelectedHandler) OnLaterButtonSelectedHandler();
    Close();
}

void DummyRateDialog::OnYesButtonSelected() {
    // A confirmation without a star (a script, a stale tap) is not a rating.
    if (selectedStarId < 1) return;
    // Three stars take the bad handler, four the good one. The handler runs before the report, for
    // example "rated_4", and the dialog closes last. Unset handlers are skipped.
    const auto handler = selectedStarId < GOOD_STAR_MIN ? OnBadStarClickedHandler : OnGoodStarClickedHandler;
    if (handler) handler();
    if (OnRated) OnRated("rated_" + std::to_string(selectedStarId));
    Close();
}

}  // namespace hm
