/*
 * Draws the card collection as a scrolling list of headings and rows, and runs the zoom from a
 * card to its detail dialog and back. The list asks the panel for cell counts, sizes and views,
 * which come from CardViewerModel, so the model is rebuilt before the list reloads. A tap passes
 * the model's gate, fills the dialog, fades the shade in and sends the card to the middle, where
 * its landing opens the dialog. Closing runs the other way: the shade fades, the card flies home,
 * the model is freed and only then does the dialog finish closing.
 */
#include "monsters/cards/CardViewerPanel.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/ScrollList.h"
#include "engine/platform/UsageLog.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "progress/ParamTable.h"
#include "progress/courses/Grade1to3Swicher.h"
#include "shell/PanelManager.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm {
namespace {

constexpr float JUMP_SECONDS = 0.5f;
ShapeView& shape(View& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax) {
    return ShapeView::AddPainterLayer(parent, name, anchorMin, anchorMax);
}

// R is half the shorter side, so the medal stays round in any rectangle. The two ribbon tails are
// painted first and the disc covers their tops; the gold circle at 0.56 R inside the one at 0.7 R
// leaves a rim of 0.14 R.
void paintMedal(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const Vec2 c = r.Center();
    const float R = std::min(r.W, r.H) * 0.5f;
    sb.FillPolygon({{c.X - R * 0.55f, c.Y}, {c.X - R * 0.15f, c.Y}, {c.X - R * 0.35f, c.Y + R * 1.0f}},
                   palette::CORAL * tint);
    sb.FillPolygon({{c.X + R * 0.15f, c.Y}, {c.X + R * 0.55f, c.Y}, {c.X + R * 0.35f, c.Y + R * 1.0f}},
                   palette::CORAL * tint);
    sb.FillCircle({c.X, c.Y - R * 0.1f}, R * 0.7f, palette::KEY_EDGE * tint);
    sb.FillCircle({c.X, c.Y - R * 0.1f}, R * 0.56f, palette::GOLD * tint);
    sb.FillCircle({c.X - R * 0.18f, c.Y - R * 0.3f}, R * 0.14f, Color::White().WithAlpha(0.7f) * tint);
}

// The darker ellipse sits 0.04 of the height lower than the pale one and is a little larger. At
// the bottom it shows by 0.07 of the height, at the top it is covered, which reads as shading from
// below.
void paintEgg(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const Vec2 c = r.Center();
    sb.FillEllipse({c.X, c.Y + r.H * 0.04f}, r.W * 0.5f, r.H * 0.48f, palette::SHELL_EDGE * tint);
    sb.FillEllipse(c, r.W * 0.46f, r.H * 0.45f, palette::CREAM * tint);
    sb.FillCircle({c.X - r.W * 0.12f, c.Y - r.H * 0.12f}, r.W * 0.1f, palette::GRAPE.WithAlpha(0.7f) * tint);
    sb.FillCircle({c.X + r.W * 0.16f, c.Y + r.H * 0.08f}, r.W * 0.08f, palette::GRAPE.WithAlpha(0.7f) * tint);
}

void paintShadow(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    sb.FillEllipse(r.Center(), r.W * 0.5f, r.H * 0.5f, palette::BROWN.WithAlpha(0.18f) * tint);
}

// Builds a figure in the state its score has reached; the score is passed rather than the level,
// since the transform steps are chosen by score. The view's own box is just 10 units wide, so the
// visible size comes from LocalScale: a height of 420 with a base scale of 1 gives 420 / 300 =
// 1.4.
std::unique_ptr<SkeletonView> makeMonster(const std::string& key, int score, float height) {
    const MonsterManager& monsters = MonsterManager::Instance();
    std::unique_ptr<SkeletonView> view = monsters.CreateMonsterView(key);
    const float s = monsters.ScaleForHeight(key, height);
    monsters.ApplyTransformToMonsterAnimaton(key, view->GetSkeleton(), score);
    view->GetSkeleton().SetAnimation(0, "Idle", true);
    view->AnchorMin = view->AnchorMax = {0.5f, 0.5f};
    view->OffsetMin = {-5, -5};
    view->OffsetMax = {5, 5};
    view->LocalScale = {s, s};
    return view;
}

// Level 98 reads as the word and the number; level 99 swaps the number for MAX.
std::string levelText(int level) {
    const std::string word = MenuStringManager::Instance().GetString("LEVEL");
    return level == MonsterManager::MAX_LEVEL ? word + " MAX" : word + " " + std::to_string(level);
}

class MyCellViewHeader final : public View {
public:
    MyCellViewHeader() : View("[CardHeader]") {
        ShapeView& ribbon = AddChild<ShapeView>("Ribbon");
        ribbon.Stretch(40, 22, 40, 14);
        ribbon.FillColor = palette::LEAF;
        // Half of the ribbon's height, 120 less the margins of 22 and 14, which makes its ends
        // full half circles.
        ribbon.Radii = CornerRadii::All(42);
        categoryText = &ribbon.AddChild<Label>("categoryText");
        categoryText->Stretch(30, 6, 30, 6);
        categoryText->BestFit = true;
        categoryText->MaxSize = 60;
        categoryText->TextColor = Color::White();
    }
    Label* categoryText = nullptr;
};

class MyCellViewRow final : public View {
public:
    // Makes a full set of slots once; binding later fills them with courses or blanks them. The
    // ids run on from firstId and belong to the slots, not to the courses shown in them.
    MyCellViewRow(CardViewerPanel& panel, const CardViewerModel& model, int firstId) : View("[CardRow]") {
        const int k = model.CardsPerRow();
        for (int i = 0; i < k; ++i) {
            CollectedCard& card = AddChild<CollectedCard>(panel, firstId + i);
            Cards.push_back(&card);
        }
    }
    // Lays the slots out across the row's width with the model's margins and spacing.
    void Layout(const CardViewerModel& model, float w) {
        const float k = static_cast<float>(Cards.size());
        // The same width that CardViewerModel::getCardHeight starts from; change both together or
        // the cards lose their proportions. For a row 1080 wide with three slots it is about 317,
        // which puts the left edges at 40, 381 and 723.
        const float cardW =
            (w - model.CardSpacing * (k - 1) - model.RowMarginLeft - model.RowMarginRight) / k;
        for (size_t i = 0; i < Cards.size(); ++i) {
            CollectedCard& c = *Cards[i];
            c.AnchorMin = {0, 0};
            c.AnchorMax = {0, 1};
            // A centred pivot lets the zoom grow the card evenly around its middle.
            c.Pivot = {0.5f, 0.5f};
            const float x = model.RowMarginLeft + static_cast<float>(i) * (cardW + model.CardSpacing);
            c.OffsetMin = {x, 10};
            c.OffsetMax = {x + cardW, -10};
        }
    }
    std::vector<CollectedCard*> Cards;
};

}  // namespace

// [SECTION] GotoGradeButton

GotoGradeButton::GotoGradeButton(Grade grade, const std::string& caption)
    : RoundedButton("GotoGradeButton", caption, palette::KEY_FACE), TargetGrade(grade) {}

// [SECTION] CollectedCard

CollectedCard::CollectedCard(CardViewerPanel& p, int id) : PushButton("CollectedCard"), Id(id), panel(p) {
    RaycastTarget = true;
    ShapeView& face = shape(*this, "CardFace", {0, 0}, {1, 1});
    // Sizes follow the card's width, so the look holds for any number of slots; only the shadow's
    // drop of 8 units is fixed.
    face.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const CornerRadii radii = CornerRadii::All(r.W * 0.1f);
        sb.FillRoundedRect(r.X, r.Y + 8, r.W, r.H, radii, palette::SHADOW * tint);
        sb.FillRoundedRect(r.X, r.Y, r.W, r.H, radii, palette::CARD * tint);
        sb.FillRoundedRect(r.X + r.W * 0.06f, r.Y + r.W * 0.06f, r.W * 0.88f, r.H * 0.7f,
                           CornerRadii::All(r.W * 0.07f), palette::LEAF_PALE * tint);
    };
    // Also the parent of the figure, which is centred on it, so the monster's feet rest in the
    // middle of the shadow.
    MonsterShadow = &shape(*this, "MonsterShadow", {0.2f, 0.62f}, {0.8f, 0.72f});
    MonsterShadow->Painter = paintShadow;
    LevelText = &AddChild<Label>("LevelText");
    LevelText->AnchorMin = {0.06f, 0.78f};
    LevelText->AnchorMax = {0.94f, 0.96f};
    LevelText->OffsetMin = LevelText->OffsetMax = {};
    LevelText->BestFit = true;
    LevelText->MaxSize = 44;
    LevelText->TextColor = palette::BROWN;
    MasteredMedal = &shape(*this, "MasteredMedal", {0.64f, 0.02f}, {0.98f, 0.26f});
    MasteredMedal->Painter = paintMedal;
}

// Binds a slot to a course, and is called again whenever its row is reused, so it must overwrite
// all that the last course left behind. A null course makes the slot a filler: invisible and deaf
// to taps, yet still holding its place so that the cards beside it keep their columns.
void CollectedCard::Setup(const CourseParam* course, const CardLook& look, float cardHeight) {
    // The old figure goes first, before the early returns below; otherwise a slot turned filler
    // would keep it.
    if (theMonster) {
        theMonster->Destroy();
        theMonster = nullptr;
    }
    IsFiller = course == nullptr;
    Alpha = IsFiller ? 0.0f : 1.0f;
    RaycastTarget = !IsFiller;
    SetInteractable(!IsFiller);
    MasteredMedal->SetActive(!IsFiller && look.Medal);
    LevelText->SetActive(!IsFiller && look.Figure);
    if (IsFiller) return;
    // Kept for the tap, when the panel fills the detail card from it.
    courseParam = *course;
    LevelText->Text = levelText(look.Level);
    if (!look.Figure) return;
    std::unique_ptr<SkeletonView> view = makeMonster(look.MonsterKey, look.HighScore, cardHeight * 0.5f);
    view->AnchorMin = view->AnchorMax = {0.5f, 0.5f};
    // The shadow takes over ownership; theMonster only points at the figure so that the next Setup
    // can destroy it.
    theMonster = &MonsterShadow->Adopt(std::move(view));
    // The medal stays in front of the figure.
    MasteredMedal->SetAsLastSibling();
}

void CollectedCard::OnClicked() {
    PushButton::OnClicked();
    if (!IsFiller) panel.OnCardPressed(*this);
}

// Starts the flight to the middle and records where the card belongs, which SlideIn relies on to
// bring it back. The detail dialog opens when the flight ends, not at the tap.
void CollectedCard::SlideOut() {
    // The shade lies in the same layer at order 0, so order 1 lifts this card above it while the
    // other cards stay dimmed.
    SetDrawLayer("Dialogs", 1);
    alignedPosition = LocalPosition;
    alignedScale = LocalScale;
    // Flies to the middle of the panel, twice its size, in front of the shade.
    const Rect own = CanvasBounds();
    const Rect area = panel.CanvasBounds();
    fromPosition = LocalPosition;
    // Shifts the card by the distance between the two centres: a card centred at (200, 900) in a
    // panel centred at (540, 960) moves by (340, 60).
    toPosition = LocalPosition + (area.Center() - own.Center());
    fromScale = LocalScale;
    toScale = {zoomInScale, zoomInScale};
    tween = Tween(zoomInTime);
    moving = true;
    onMoveEnd = [this] { panel.Detail().Open(); };
}

// Flies from wherever the card is now to the place and scale saved by SlideOut, so SlideOut must
// have run before.
void CollectedCard::SlideIn() {
    fromPosition = LocalPosition;
    toPosition = alignedPosition;
    fromScale = LocalScale;
    toScale = alignedScale;
    tween = Tween(zoomInTime);
    moving = true;
    // On landing the card drops back into the list's normal drawing order, the shade stops
    // catching taps and the model accepts new ones. The waiting handler comes last, when all of
    // that is settled.
    onMoveEnd = [this] {
        SetDrawLayer("", 0);
        panel.Shade().SetActive(false);
        panel.Model().OnCardShown();
        if (OnCardShownHandler) {
            // Emptied before it is called, so it fires for one landing only and a handler set
            // during the call is not wiped out.
            auto handler = std::move(OnCardShownHandler);
            OnCardShownHandler = nullptr;
            handler();
        }
    };
}

void CollectedCard::Update(float dt) {
    PushButton::Update(dt);
    if (!moving) return;
    // Asked for on each frame of a flight; a resting card has already returned above.
    KeepAnimating();
    if (!tween.Step(dt)) {
        // Dropped before the end action runs, so that action fires once per flight.
        moving = false;
        if (onMoveEnd) onMoveEnd();
        return;
    }
    LocalPosition = tween.Value(fromPosition, toPosition);
    LocalScale = tween.Value(fromScale, toScale);
}

// [SECTION] MonsterDetailCard

MonsterDetailCard::MonsterDetailCard() : Dialog("MonsterDetailCard") {
    // The panel's zoom shade dims the list beneath: it fades with the card flying out, not with this.
    RaycastTarget = true;
    ShapeView& card = AddCard(56, palette::CARD);
    card.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {860, 1240});
    ShapeView& stage = card.AddChild<ShapeView>("Stage");
    stage.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 150}, {740, 560});
    stage.FillColor = palette::LEAF_PALE;
    stage.Radii = CornerRadii::All(44);
    // Each label hangs from the card's top centre, with y measured down to the label's own middle.
    // The stage covers 150 to 710, so the level text at 770, 80 high, starts 20 below it, and the
    // lines after it follow without overlapping down to 1065.
    auto text = [&card](const char* name, float y, float h, float size) {
        Label& l = card.AddChild<Label>(name);
        l.Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, y}, {760, h});
        l.BestFit = true;
        l.MaxSize = size;
        l.TextColor = palette::BROWN;
        return &l;
    };
    MonsterNameText = text("MonsterNameText", 80, 100, 76);
    MonsterLevelText = text("MonsterLevelText", 770, 80, 56);
    CourseTitleText = text("CourseTitleText", 870, 90, 60);
    CourseSubtitleText = text("CourseSubtitleText", 950, 70, 44);
    HighScoreNumberText = text("HighScoreNumberText", 1030, 70, 48);
    // Its middle falls at 0.53 of 1240, about 657 down the card; a figure of 420 standing there
    // reaches up to about 237, inside the stage.
    MonsterShadow = &shape(card, "MonsterShadow", {0.25f, 0.5f}, {0.75f, 0.56f});
    MonsterShadow->Painter = paintShadow;
    EggImage = &shape(card, "EggImage", {0.38f, 0.26f}, {0.62f, 0.52f});
    EggImage->Painter = paintEgg;
    MasteredMedal = &shape(card, "MasteredMedal", {0.78f, 0.1f}, {0.94f, 0.22f});
    MasteredMedal->Painter = paintMedal;
    CloseButton = &card.AddChild<RoundedButton>("CloseButton", "", palette::KEY_FACE);
    CloseButton->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0, -90}, {300, 120});
    CloseButton->Caption->Text = "OK";
}

// Has two forms: with a figure it shows name, level, score and perhaps the medal, without one just
// the egg and the two course titles. Must run before the dialog opens, as opening fills in
// nothing.
void MonsterDetailCard::Setup(const CourseParam& course, const CardLook& look) {
    courseParam = course;
    MenuStringManager& strings = MenuStringManager::Instance();
    EggImage->SetActive(!look.Figure);
    MonsterNameText->SetActive(look.Figure);
    MonsterLevelText->SetActive(look.Figure);
    HighScoreNumberText->SetActive(look.Figure);
    MasteredMedal->SetActive(look.Figure && look.Medal);
    if (look.Figure) {
        if (theMonster) theMonster->Destroy();
        MonsterNameText->Text = MonsterNameManager::Instance().GetString(look.MonsterKey);
        MonsterLevelText->Text = levelText(look.Level);
        HighScoreNumberText->Text = std::to_string(look.HighScore);
        std::unique_ptr<SkeletonView> view = makeMonster(look.MonsterKey, look.HighScore, 420);
        theMonster = &MonsterShadow->Adopt(std::move(view));
    }
    CourseTitleText->Text = strings.GetString(course.CourseEntry.CourseTitleKey);
    CourseSubtitleText->Text = strings.GetString(course.CourseEntry.CourseSubTitleKey);
}

// Reports the end of the opening, on which the panel lets the model accept a close request.
void MonsterDetailCard::OnDialogOpened() {
    Dialog::OnDialogOpened();
    if (OnAppearEnded) OnAppearEnded();
}

// Whoever sets OnDisappearEnded takes on the duty of calling FinishClosing; without a handler the
// dialog finishes by itself.
void MonsterDetailCard::OnDialogClosed() {
    // The base close step waits for the card to land back in its row.
    if (OnDisappearEnded)
        OnDisappearEnded();
    else
        FinishClosing();
}

// [SECTION] CardViewerPanel

CardViewerPanel::CardViewerPanel(const CourseListTable& table, CardRecordStore& store)
    : Panel("CardViewerPanel"), model(table, store, MonsterManager::Instance(), CARDS_PER_ROW) {
    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = palette::PAPER;
    paper.RaycastTarget = true;
    MenuStringManager& strings = MenuStringManager::Instance();
    title = &AddChild<Label>("Title", strings.GetString("CARDS"));
    title->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 110}, {700, 120});
    title->BestFit = true;
    title->MaxSize = 84;
    title->TextColor = palette::BROWN;
    RoundedButton& back = AddChild<RoundedButton>("BackButton", "<", palette::KEY_FACE);
    back.Place({0.0f, 0.0f}, {0.5f, 0.5f}, {100, 110}, {130, 130});
    back.OnClickedHandler = [] { PanelManager::Instance().GoBack(false); };
    // All six buttons are made whatever the mode, since refreshJumpButtons decides on every reload
    // which of them to show and enable.
    for (int number = 1; number <= CardViewerModel::GRADE_COUNT; ++number) {
        const Grade grade = ParamTable::IntToGrade(number);
        GotoGradeButton& b =
            AddChild<GotoGradeButton>(grade, strings.GetString(ParamTable::GradeToKey(grade)));
        b.OnClickedHandler = [this, grade] { JumpTo(grade); };
        gotoGradeButtons.push_back(&b);
    }
    // A child who has hatched nothing yet would otherwise meet a blank page with greyed buttons.
    emptyPrompt = &AddChild<Label>("EmptyPrompt", strings.GetString("NO_CARDS_YET"));
    emptyPrompt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 300});
    emptyPrompt->BestFit = true;
    emptyPrompt->MaxSize = 60;
    emptyPrompt->TextColor = palette::BROWN.WithAlpha(0.75f);
    // An empty card with a speckled egg waiting on it: what the first hatch will fill.
    ShapeView& emptyCard = emptyPrompt->AddChild<ShapeView>("EmptyCard");
    emptyCard.Place({0.5f, 0.0f}, {0.5f, 1.0f}, {0, -30}, {240, 320});
    emptyCard.Radii = CornerRadii::All(28);
    emptyCard.ShadowSize = 10;
    // The egg is 144 by 188, drawn a little below the middle, with its speckles painted over it.
    // Its ground shadow starts 108 below the middle, clear of the shell that ends at 100.
    emptyCard.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        sb.StrokeRoundedRect(r.X + 12, r.Y + 12, r.W - 24, r.H - 24, CornerRadii::All(18), 5,
                             palette::BROWN.WithAlpha(0.18f) * tint);
        const Vec2 c = r.Center();
        sb.FillEllipse({c.X, c.Y + 6}, 72, 94, Color::Hex(0xFFF1DC) * tint);
        sb.FillEllipse({c.X - 22, c.Y - 20}, 16, 13, palette::CORAL * tint);
        sb.FillEllipse({c.X + 26, c.Y + 18}, 20, 15, palette::CORAL * tint);
        sb.FillEllipse({c.X - 6, c.Y + 56}, 12, 10, palette::CORAL * tint);
        sb.FillEllipse({c.X, c.Y + 118}, 70, 10, palette::BROWN.WithAlpha(0.12f) * tint);
    };
    list = &AddChild<ScrollList>("CardList", ScrollList::Axis::Vertical);
    list->AnchorMin = {0, 0};
    list->AnchorMax = {1, 1};
    // The jump buttons are centred at 250 and 110 high, so they end at 305 and the list begins
    // just under them.
    list->OffsetMin = {0, 330};
    list->OffsetMax = {0, 0};
    ZoomInShade = &AddChild<ShapeView>("ZoomInShade");
    ZoomInShade->Stretch();
    ZoomInShade->FillColor = palette::SHADE;
    // Catches the taps meant for the list while a card is zoomed, which is why the shade has to be
    // inactive at all other times.
    ZoomInShade->RaycastTarget = true;
    ZoomInShade->SetDrawLayer("Dialogs", 0);
    // Both fades last exactly as long as a card's flight, so dimming and movement end together.
    ZoomInShade->GetAnimator().AddState(Clips::FadeIn("Appear", CollectedCard::zoomInTime));
    ZoomInShade->GetAnimator().AddState(Clips::FadeOut("Disappear", CollectedCard::zoomInTime));
    ZoomInShade->SetActive(false);
    MonsterDetailCardView = &AddChild<MonsterDetailCard>();
    MonsterDetailCardView->CloseButton->OnClickedHandler = [this] { HideKanjiDetailCard(); };
    MonsterDetailCardView->OnAppearEnded = [this] { model.OnDetailAppeared(); };
    // Holds the dialog half closed until the card is home: the handler is set before the flight
    // starts, and the landing calls it. If no card was ever tapped there is nothing to wait for,
    // so the dialog finishes and the model is freed at once.
    MonsterDetailCardView->OnDisappearEnded = [this] {
        if (!currentCollectedCard) {
            MonsterDetailCardView->FinishClosing();
            model.OnCardShown();
            return;
        }
        currentCollectedCard->OnCardShownHandler = [this] { MonsterDetailCardView->FinishClosing(); };
        ZoomInShade->GetAnimator().Play("Disappear", true);
        currentCollectedCard->SlideIn();
    };
}

CardViewerPanel::~CardViewerPanel() = default;

View& CardViewerPanel::Shade() {
    return *ZoomInShade;
}

bool CardViewerPanel::is1to3() const {
    return Grade1to3Swicher::Instance().Is1to3GradeMode;
}

// The data source must be in place before reLoadCards, which ends by making the list read its
// cells. The usage event comes after the rebuild because it sends the counts made there; grades
// hidden by the three-grade mode go out as 0.
void CardViewerPanel::init() {
    list->SetDataSource(this);
    reLoadCards();
    UsageLog::Current().SendCustomEvent("collected_cards", model.CollectedCardsParameters());
    created = true;
}

// Rebuilds without asking whether the records changed and leaves the store's mark alone;
// onPanelShowing is the path that checks it.
void CardViewerPanel::reLoadCards() {
    model.reLoadCards(is1to3());
    showReloadedCards();
}

// Brings prompt, buttons and list in line with a model that has just been rebuilt, for both the
// first load and later refreshes.
void CardViewerPanel::showReloadedCards() {
    emptyPrompt->SetActive(model.GetNumberOfCells() == 0);
    refreshJumpButtons();
    list->ReloadData();
}

void CardViewerPanel::refreshJumpButtons() {
    // In the three-grade mode the jumps to grades four to six are not offered at all.
    const int shown = is1to3() ? 3 : CardViewerModel::GRADE_COUNT;
    // Splits the row of 1080 evenly: three buttons get 360 each, centred at 180, 540 and 900 and
    // drawn 336 wide; six get 180 each and are drawn 156 wide.
    const float width = 1080.0f / static_cast<float>(shown);
    for (size_t i = 0; i < gotoGradeButtons.size(); ++i) {
        GotoGradeButton& b = *gotoGradeButtons[i];
        const bool visible = static_cast<int>(i) < shown;
        b.SetActive(visible);
        if (visible)
            b.Place({0.0f, 0.0f}, {0.5f, 0.5f}, {width * (static_cast<float>(i) + 0.5f), 250},
                    {width - 24, 110});
        // A grade without a single hatched course has no heading to scroll to, so its button stays
        // visible but dead.
        if (visible && model.IsJumpEnabled(b.TargetGrade))
            b.EnableInteraction();
        else
            b.DisableInteraction();
    }
}

void CardViewerPanel::JumpTo(Grade grade) {
    const int index = model.HeadingIndexOf(grade);
    // The index is -1 for a grade without cards, and the list then stays where it is.
    if (index >= 0) list->ScrollToCell(index, JUMP_SECONDS);
}

// The model is asked first, so a tap during another flight changes nothing. The dialog is filled
// before the card sets off because the landing opens it straight away, and the shade is activated
// before its fade is played.
void CardViewerPanel::OnCardPressed(CollectedCard& card) {
    if (!model.OnCardPressed(card.Id)) return;
    currentCollectedCard = &card;
    SetupMonsterDetailCard(card.courseParam);
    ZoomInShade->SetActive(true);
    ZoomInShade->GetAnimator().Play("Appear", true);
    card.SlideOut();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Swoosh);
}

void CardViewerPanel::SetupMonsterDetailCard(const CourseParam& course) {
    MonsterDetailCardView->Setup(course, model.LookOf(course));
}

void CardViewerPanel::HideKanjiDetailCard() {
    // Checked before the model is asked: RequestCloseDetail marks it busy, and with no dialog to
    // close nothing would follow to free it again.
    if (!MonsterDetailCardView->IsOpen() || MonsterDetailCardView->IsClosing) return;
    if (!model.RequestCloseDetail()) return;
    MonsterDetailCardView->Close();
}

int CardViewerPanel::GetNumberOfCells(ScrollList&) {
    return model.GetNumberOfCells();
}

float CardViewerPanel::GetCellSize(ScrollList&, int dataIndex) {
    return model.GetCellViewSize(dataIndex, Size().X);
}

// Hands the list a heading or a row view, reused when one is free, so whatever can differ between
// two cells is set again here on each call.
View& CardViewerPanel::GetCellView(ScrollList& l, int dataIndex) {
    const CardScrollerData& data = model.ScrollerData()[static_cast<size_t>(dataIndex)];
    if (const auto* header = std::get_if<HeaderScrollerData>(&data)) {
        MyCellViewHeader& view = l.DequeueOrCreate<MyCellViewHeader>("header");
        view.categoryText->Text =
            MenuStringManager::Instance().GetString(ParamTable::GradeToKey(header->grade));
        return view;
    }
    const RowScrollerData& row = std::get<RowScrollerData>(data);
    MyCellViewRow& view = l.DequeueOrCreate<MyCellViewRow>("row", *this, model, nextCardId);
    // A newly made row carries nextCardId on its first slot, and only then does the counter move
    // on. With three slots and a counter of 6, a new row takes 6 to 8 and the counter becomes 9; a
    // reused row keeps its older, lower ids, so no two slots share one.
    if (view.Cards.front()->Id == nextCardId) nextCardId += model.CardsPerRow();
    view.Layout(model, Size().X);
    // Goes over the slots rather than the courses: a last row of two courses with three slots
    // still has its third slot cleared to a filler.
    for (size_t i = 0; i < view.Cards.size(); ++i) {
        if (i < row.CourseParams.size())
            view.Cards[i]->Setup(&row.CourseParams[i], model.LookOf(row.CourseParams[i]),
                                 model.getCardHeight(Size().X));
        else
            view.Cards[i]->Setup(nullptr, {}, 0);
    }
    return view;
}

// Collects the slots of the rows the list currently has bound. Headings fall out through the cast,
// a negative first index gives an empty result, and fillers are included, so a caller has to check
// IsFiller.
std::vector<CollectedCard*> CardViewerPanel::ShownCards() const {
    std::vector<CollectedCard*> out;
    for (int i = list->FirstBoundIndex(); i >= 0 && i <= list->LastBoundIndex(); ++i)
        if (auto* row = dynamic_cast<MyCellViewRow*>(list->GetCellViewAt(i)))
            for (CollectedCard* c : row->Cards) out.push_back(c);
    return out;
}

void CardViewerPanel::onPanelShowing() {
    // Before init has run, the model isn't asked at all, so the store's mark survives for a later
    // showing.
    if (created && model.OnPanelShowing(is1to3())) showReloadedCards();
    Panel::onPanelShowing();
}

void CardViewerPanel::onPanelShown() {
    Panel::onPanelShown();
    // The model starts out busy, so taps are ignored until the panel has fully appeared for the
    // first time.
    model.IsBusy = false;
}

}  // namespace hm
