/*
 * Lays a question out on a card, reads the screen back, cuts the card out of the frame and hands
 * the picture to the platform as a PNG. SetQuestion comes first, then Open builds a fresh plate;
 * once the dialog reports itself opened, a timer starts the capture. The capture works in two
 * coordinate systems: canvas rectangles with y down, and a pixel rectangle counted from the
 * bottom, which is turned back into frame rows before copying. The plate belongs to one showing:
 * both Open and Close destroy the one left over.
 */
#include "services/ShareImageLoader.h"

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/platform/ShareService.h"
#include "engine/platform/UsageLog.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "plate/QuestionBlank.h"
#include "plate/QuestionPlate.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CARD_WIDTH = 960;
constexpr float CARD_HEIGHT = 1240;

// Goes down through children without a layer of their own too, since a deeper view may have one.
// It reaches only views that exist at the time, so it must run after the plate's Setup; the view
// passed in is itself left as it is.
void inheritDrawLayers(View& view) {
    for (const auto& child : view.Children()) {
        if (child->HasOwnDrawLayer()) child->InheritDrawLayer();
        inheritDrawLayers(*child);
    }
}

}  // namespace

ShareImageLoader::ShareImageLoader(ShareService* s, UsageLog& e, Random& r)
    : Dialog("ShareImageLoader"), share(s), events(e), random(r) {
    AddShade();
    // No shadow: the card is what the shared picture captures, edge to edge.
    ShapeView& card = AddChild<ShapeView>("CaptureBase");
    card.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {CARD_WIDTH, CARD_HEIGHT});
    card.FillColor = PAPER;
    card.Radii = CornerRadii::All(48);
    SetPoppingCard(card);
    CaptureBase = &card;

    title = &card.AddChild<Label>("Title");
    title->Place({0.5f, 0}, {0.5f, 0}, {0, 50}, {CARD_WIDTH - 120, 120});
    title->BestFit = true;
    title->MaxSize = 72;
    title->TextColor = BROWN;

    ShapeView& paper = card.AddChild<ShapeView>("QuestionPaper");
    paper.Place({0.5f, 0}, {0.5f, 0}, {0, 190}, {CARD_WIDTH - 100, CARD_WIDTH - 100});
    paper.FillColor = PLATE;
    paper.Radii = CornerRadii::All(32);
    paper.ShadowSize = 8;
    QuestionStringBase = &paper.AddChild<View>("QuestionStringBase");
    QuestionStringBase->Stretch(30, 30, 30, 30);

    ShapeView& reward = card.AddChild<ShapeView>("RewardImage");
    reward.Place({0, 1}, {0, 1}, {60, -40}, {150, 150});
    reward.Fill = false;
    // The sizes follow the view's width: at 150 the disc has a radius of 72 and the star radii of
    // 51 and 24. Both colours are multiplied by the tint, so the medal follows the view's tint.
    reward.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        sb.FillCircle(c, r.W * 0.48f, GOLD * tint);
        sb.FillStar(c, r.W * 0.34f, r.W * 0.16f, 5, 0, Color::White() * tint);
    };
    RewardImage = &reward;

    footer = &card.AddChild<Label>("Footer");
    footer->Place({0, 1}, {0, 1}, {240, -55}, {CARD_WIDTH - 300, 120});
    footer->BestFit = true;
    footer->MaxSize = 54;
    footer->H = HAlign::Left;
    footer->TextColor = BROWN;

    // A child of the dialog and not of the card, so it is no part of the layout being captured.
    Button = &AddChild<RoundedButton>("Button", "", KEY_FACE);
    Button->Place({0.5f, 1}, {0.5f, 1}, {0, -50}, {420, 140});
    Button->OnClickedHandler = [this] { Close(); };
}

// Keeps a copy, which outlasts Close: opening again without a new call shows the same question.
void ShareImageLoader::SetQuestion(const QuestionEntry& entry) {
    question = entry;
}

// Scales the card's edges by screen pixels per canvas unit, separately for each axis. For a dialog
// of 1080 × 1920 at the origin, a card at (60, 260) of 960 × 1240 and a screen of 540 × 960, the
// result is X 30, Y 210, Width 480, Height 620. The dialog's width and height must not be zero, as
// both are divisors.
ShareImageLoader::PixelRect ShareImageLoader::CaptureRect(const Rect& d, const Rect& c, int screenW,
                                                          int screenH) {
    // Corners as the screen counts them: left and right as they are, bottom and top from below.
    const float dLeft = d.X, dRight = d.X + d.W, dBottom = -(d.Y + d.H), dTop = -d.Y;
    const float cLeft = c.X, cRight = c.X + c.W, cBottom = -(c.Y + c.H), cTop = -c.Y;
    const float sw = static_cast<float>(screenW), sh = static_cast<float>(screenH);
    PixelRect r;
    r.Width = static_cast<int>((cRight - cLeft) * sw / (dRight - dLeft));
    r.Height = static_cast<int>((cTop - cBottom) * sh / (dTop - dBottom));
    r.X = static_cast<int>((cLeft - dLeft) * sw / (dRight - dLeft));
    // Measured up from the dialog's lower edge: in the example -1500 - (-1920) = 420 canvas units,
    // which become 210 pixels. The casts cut off fractions, so an edge can lie up to a pixel
    // inside the exact one.
    r.Y = static_cast<int>((cBottom - dBottom) * sh / (dTop - dBottom));
    return r;
}

void ShareImageLoader::Open() {
    MenuStringManager& strings = MenuStringManager::Instance();
    title->SetText(strings.GetString("SHARE_CARD_TITLE"));
    footer->SetText(strings.GetString("APP_TITLE"));
    Button->Caption->SetText(strings.GetString("CLOSE"));
    // Opening twice without a close between must not leave two plates on the card.
    if (plate) {
        plate->Destroy();
        plate = nullptr;
    }
    // Without a question the card still opens, with its title and footer but no plate.
    if (question) {
        QuestionPlate& p = QuestionStringBase->AddChild<QuestionPlate>(random, "SharedPlate");
        const Vec2 area = QuestionStringBase->Size();
        // The shorter side is used so that the square plate fits the area both ways.
        const float side = std::min(area.X, area.Y);
        p.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {side, side});
        p.Setup(*question);
        // Plate elements draw on the play's layers, under every dialog; on the card they follow it.
        inheritDrawLayers(p);
        // The blanks show their answers once the plate has brought its elements in.
        p.OnPlateShownHandler.Connect(p, [&p] {
            for (const auto& [key, blank] : p.QuestionBlanks) blank->RevealText();
        });
        p.Appear();
        // The floor of 1 keeps a plate without width from dividing by zero. A side of 800 and a
        // plate width of 1000 give 0.8.
        WidthScale = side / std::max(1.0f, p.GetPlateWidth());
        plate = &p;
    }
    // Undoes what Close switched off; without it a reopened dialog would stay deaf to input.
    InputEnabled = true;
    Dialog::Open();
    Button->EnableInteraction();
}

void ShareImageLoader::OnDialogOpened() {
    Dialog::OnDialogOpened();
    Invoke(shareImageDisplayTime, [this] { captureAndShare(); });
}

void ShareImageLoader::captureAndShare() {
    // The timer may run out after the player has closed the dialog, when the card is gone or on
    // its way out; then nothing is captured.
    if (!IsOpen() || IsClosing) return;
    std::vector<uint8_t> frame;
    int sw = 0, sh = 0;
    if (!share || !share->ReadFrame(frame, sw, sh) || sw <= 0 || sh <= 0) {
        Log::Error("Share: the screen could not be read");
        return;
    }
    const PixelRect r = CaptureRect(CanvasBounds(), CaptureBase->CanvasBounds(), sw, sh);
    // The frame's rows run from the top; the rectangle counts from the bottom.
    const int top = sh - r.Y - r.Height;
    // The copy below does no checks of its own, so a card reaching past any screen edge is refused
    // here rather than read from outside the frame.
    if (r.Width <= 0 || r.Height <= 0 || r.X < 0 || top < 0 || r.X + r.Width > sw || top + r.Height > sh) {
        Log::Error("Share: the card lies outside the screen");
        return;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(r.Width) * static_cast<size_t>(r.Height) * 3);
    for (int row = 0; row < r.Height; ++row) {
        // Three bytes per pixel, in rows of the full screen width. With a screen width of 540, top
        // 130 and X 30, the first row starts at byte (130 * 540 + 30) * 3 = 210690; each copied
        // row is 480 * 3 = 1440 bytes long.
        const uint8_t* from =
            frame.data() +
            (static_cast<size_t>(top + row) * static_cast<size_t>(sw) + static_cast<size_t>(r.X)) * 3;
        std::copy(
            from, from + static_cast<size_t>(r.Width) * 3,
            rgb.begin() + static_cast<long>(static_cast<size_t>(row) * static_cast<size_t>(r.Width) * 3));
    }
    const std::filesystem::path folder = share->CacheFolder();
    if (folder.empty()) return;
    const std::filesystem::path file = folder / SHARED_FILE_NAME;
    std::string error;
    if (!share->WritePng(file, rgb, r.Width, r.Height, error)) {
        Log::Error("Share: cannot write " + file.string() + ": " + error);
        return;
    }
    // Set only after the file has been written, so a failed attempt leaves the names of the
    // previous capture in place.
    sharedFile = file;
    loadedImageFile = SHARED_FILE_NAME;
    share->Share(file, MenuStringManager::Instance().GetString("SHARE_SUBJECT"), "",
                 [this](const std::string& result, const std::string& target) {
                     lastResult = result;
                     Log::Info("Share result: " + result + ", selected app: " + target);
                 });
    // Reported once the picture has been handed over, without looking at the result the callback
    // receives.
    events.SendSocialShare(loadedImageFile);
}

void ShareImageLoader::Close() {
    // Disabled first, so IsOpened() turns false at once, even if the base dialog is still closing.
    Button->DisableInteraction();
    InputEnabled = false;
    if (plate) {
        plate->Destroy();
        // Cleared along with the plate, so Plate() does not hand out a destroyed one.
        plate = nullptr;
    }
    Dialog::Close();
}

// Stricter than IsOpen(): the close button must be usable too, which Open arranges as its last
// step.
bool ShareImageLoader::IsOpened() const {
    return IsOpen() && Button->IsInteractable();
}

}  // namespace hm
