/*
 * Builds the main menu's views and wires their taps in the constructor, then does the start-up
 * work once in panelStart. Six grade buttons are created once and kept in a fixed order; the grade
 * mode decides which of them show and which grade each stands for, and the layout follows from
 * that. Taps act while this panel is the active one, and lead out through handlers the owner
 * installs, panels found in PanelManager or the other-app dialog. Those must be in place before
 * panelStart, which looks at them once.
 */
#include "shell/menu/MainPanel.h"

#include <algorithm>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/platform/Device.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "progress/courses/Grade1to3Swicher.h"
#include "progress/courses/GradeSelectButton.h"
#include "shell/ConfirmDialog.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/SoundEffectManager.h"
#include "shell/menu/MainMenuRules.h"
#include "shell/menu/MenuArt.h"
#include "shell/menu/OtherAppDialog.h"

#include "text/MenuStringManager.h"
#include "text/TextTranslator.h"

namespace hm {
namespace {

using namespace palette;

// The grade colours, first to sixth.
constexpr Color GRADE_FACES[] = {CORAL, SKY, LEAF, GRAPE, Color::Hex(0xFFB23F), Color::Hex(0xFF8FB1)};

}  // namespace

// The device is kept by reference and must outlive the panel. The background is added before the
// controls that belong on top of it.
MainPanel::MainPanel(Device& d, StartupRecords* r) : Panel("MainPanel"), device(d), records(r) {
    SetDrawLayer("MainPanel");
    RaycastTarget = true;
    buildBackground();
    buildControls();
}

// [SECTION] Start-up

void MainPanel::panelStart() {
    // Once per process, whatever re-activates the view later.
    if (started) return;
    started = true;
    // The controls compare themselves with the active panel, so taps do nothing until this has
    // run.
    PanelManager::Instance().SetActivePanel(this);
    bool suggest = false;
    // The start is counted here, but the answer is kept until the music and the controls are set
    // up and the dialog can open.
    if (records) suggest = MainMenuRules::CountStart(*records, device.Now());
    BgmManager::Instance().PlayBgm(Bgm::Menu);
    // A control whose screen does not exist yet shows as unavailable rather than doing nothing.
    PanelManager& panels = PanelManager::Instance();
    // Checked once, at start-up: a panel registered after this point leaves its button disabled.
    if (!panels.SettingPanel) settingButton->DisableInteraction();
    if (!panels.CardViewerPanel) cardViewerButton->DisableInteraction();
    if (suggest && otherAppDialog) otherAppDialog->OpenAutomatic();
    // The result is kept for OnOpeningShadeClosed, which passes it on. If the curtain closed
    // before this ran, the handler would be told false.
    if (AppOpenAdCheck) isAppOpenAdShown = AppOpenAdCheck();
    Log::Info("Application Version : " + device.AppVersion());
}

// Without a record store the answer is 0, the same as when no first day is recorded.
int MainPanel::getElapsedDaysFromFirstPlay() const {
    return records ? MainMenuRules::ElapsedDaysFromFirstPlay(*records, device.Now()) : 0;
}

void MainPanel::OnOpeningShadeClosed() {
    if (OnOpeningShadeClosedHandler) OnOpeningShadeClosedHandler(isAppOpenAdShown);
}

// [SECTION] Controls

void MainPanel::buildBackground() {
    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = PAPER;
    paper.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // Big soft dots of the accent colours at the edges, like stickers on the desk.
        sb.FillCircle({r.X + r.W * 0.02f, r.Y + r.H * 0.06f}, r.W * 0.22f, CORAL.WithAlpha(0.13f) * tint);
        // The centre lies just beyond the right edge, so only part of the dot shows: it reaches in
        // to 1.02 - 0.17 = 0.85 of the width.
        sb.FillCircle({r.X + r.W * 1.02f, r.Y + r.H * 0.16f}, r.W * 0.17f, SKY.WithAlpha(0.15f) * tint);
        sb.FillCircle({r.X + r.W * 0.96f, r.Y + r.H * 0.97f}, r.W * 0.25f, LEAF.WithAlpha(0.14f) * tint);
        sb.FillCircle({r.X + r.W * 0.0f, r.Y + r.H * 0.86f}, r.W * 0.14f, GRAPE.WithAlpha(0.13f) * tint);
    };
}

void MainPanel::buildControls() {
    View& egg = MenuArt::AddEgg(*this, "TitleEgg", CORAL);
    egg.Place({0.5f, 0.15f}, {0.5f, 0.5f}, {}, {230, 290});

    title = &AddChild<Label>("Title");
    title->Place({0.5f, 0.275f}, {0.5f, 0.5f}, {}, {940, 190});
    title->BestFit = true;
    title->MaxSize = 150;
    title->TextColor = BROWN;
    TextTranslator::Attach(*title, "APP_TITLE");
    subtitle = &AddChild<Label>("Subtitle");
    subtitle->Place({0.5f, 0.345f}, {0.5f, 0.5f}, {}, {880, 80});
    subtitle->BestFit = true;
    subtitle->MaxSize = 50;
    subtitle->TextColor = BROWN.WithAlpha(0.75f);
    TextTranslator::Attach(*subtitle, "CHOOSE_GRADE");

    // The index serves as grade, colour and array slot at once, so Grade must run from 0 to 5 in
    // the order of GRADE_FACES.
    for (int i = 0; i < 6; ++i) {
        const Color faceColor = GRADE_FACES[i];
        GradeSelectButton& b = AddChild<GradeSelectButton>(static_cast<Grade>(i));
        b.FaceTop = faceColor;
        b.Roundness = 0.5f;
        b.onClickedSound = SoundEffect::Selected;
        b.Caption->TextColor = Color::White();
        b.Caption->MaxSize = 84;
        b.Caption->OutlineWidth = 5;
        // The caption starts at 0.26 of the width to leave the left end to the badge.
        b.SetCaptionAnchors({0.26f, 0.06f}, {0.92f, 0.86f});
        // A little egg of the grade's colour on a white badge leads each button; the colour is read
        // at drawing time because the grade switch may hand the button another grade.
        GradeSelectButton* button = &b;
        View& badge = b.SetIcon(
            [button](ShapeBuilder& sb, const Rect& r, const Color& tint) {
                const Color faceColor = GRADE_FACES[static_cast<int>(button->SelectedGrade)];
                const Vec2 c = r.Center();
                const float radius = std::min(r.W, r.H) * 0.5f;
                sb.FillCircle(c, radius, Color::White() * tint);
                sb.FillEllipse({c.X, c.Y + radius * 0.06f}, radius * 0.5f, radius * 0.64f,
                               Color::Hex(0xFFF1DC) * tint);
                sb.FillEllipse({c.X - radius * 0.18f, c.Y - radius * 0.14f}, radius * 0.13f, radius * 0.11f,
                               faceColor * tint);
                sb.FillEllipse({c.X + radius * 0.2f, c.Y + radius * 0.12f}, radius * 0.16f, radius * 0.12f,
                               faceColor * tint);
                sb.FillEllipse({c.X - radius * 0.06f, c.Y + radius * 0.38f}, radius * 0.1f, radius * 0.08f,
                               faceColor * tint);
            },
            {0.05f, 0.12f}, {0.05f, 0.8f});
        // Both horizontal anchors are 0.05, so the width comes from these offsets alone: 118 units
        // whatever the button's width. The height still follows the button, so the badge stays the
        // same size in one column or two.
        badge.OffsetMin = {0, 0};
        badge.OffsetMax = {118, 0};
        // The button passes in its grade at the tap, so the handler stays right after a change of
        // grade mode. The check lives here because OpenGrade itself has none.
        b.OpenGrade = [this](Grade grade) {
            if (isFrontScreen()) OpenGrade(grade);
        };
        allGradeButtons[static_cast<size_t>(i)] = &b;
    }
    // Until the run parameters start, the build's grade mode.
    ApplyGradeMode(ParamTable::Instance().Is1to3GradeMode);

    // One row per round button. The slot points at the member that receives the new button, so the
    // handlers below can use the members once the loop has run.
    struct Control {
        const char* name;
        const char* captionKey;
        Color face;
        float x;
        RoundedButton** slot;
        RoundedButton::IconPainter icon;
    };
    const Control controls[] = {
        {"SettingButton", "SETTINGS", Color::Hex(0xEAF6F1), 0.22f, &settingButton,
         [](ShapeBuilder& sb, const Rect& r, const Color& tint) { MenuArt::PaintGear(sb, r, GREEN, tint); }},
        {"CardViewerButton", "CARDS", Color::Hex(0xF1EBFB), 0.5f, &cardViewerButton,
         [](ShapeBuilder& sb, const Rect& r, const Color& tint) { MenuArt::PaintCards(sb, r, tint); }},
        {"OtherAppButton", "OTHER_APPS", Color::Hex(0xE7F3FB), 0.78f, &otherAppButton,
         [](ShapeBuilder& sb, const Rect& r, const Color& tint) { MenuArt::PaintPencilSheet(sb, r, tint); }},
    };
    for (const Control& c : controls) {
        RoundedButton& b = AddChild<RoundedButton>(c.name, "", c.face);
        b.Place({c.x, 0.82f}, {0.5f, 0.5f}, {}, {200, 200});
        b.Roundness = 0.5f;
        // The button's own caption is hidden; a separate label below the circle names it instead.
        b.Caption->SetActive(false);
        b.SetIcon(c.icon, {0.2f, 0.16f}, {0.8f, 0.76f});
        *c.slot = &b;
        Label& label = AddChild<Label>(std::string(c.name) + "Label");
        label.Place({c.x, 0.895f}, {0.5f, 0.5f}, {}, {300, 70});
        label.BestFit = true;
        label.MaxSize = 44;
        label.TextColor = BROWN;
        TextTranslator::Attach(label, c.captionKey);
    }
    // The panel is looked up at the tap, not captured now, because the screens may be registered
    // after this menu is built.
    settingButton->OnClickedHandler = [this] { openPanel(PanelManager::Instance().SettingPanel.Get()); };
    cardViewerButton->OnClickedHandler = [this] {
        openPanel(PanelManager::Instance().CardViewerPanel.Get());
    };
    otherAppButton->onClickedSound = SoundEffect::Click2;
    otherAppButton->OnClickedHandler = [this] {
        // This opens a dialog rather than a panel, so it does not go through openPanel and makes
        // the same two checks itself.
        if (otherAppDialog && isFrontScreen()) otherAppDialog->OpenFromMenu();
    };

    versionNo = &AddChild<Label>("VersionNo", device.AppVersion());
    versionNo->Place({1, 1}, {1, 1}, {-30, -20}, {300, 50});
    versionNo->FontSize = 30;
    versionNo->H = HAlign::Right;
    versionNo->TextColor = BROWN.WithAlpha(0.5f);
    versionNo->ProportionalFigures = true;  // "0.1.0", not "0. 1. 0"
}

// Can be called again at any time after construction, to switch either way.
void MainPanel::ApplyGradeMode(bool is1to3GradeMode) {
    for (size_t i = 0; i < allGradeButtons.size(); ++i) {
        // An earlier run may have hidden buttons or given them other grades. Showing all six with
        // their own grades first means the switch starts from the same state each time.
        allGradeButtons[i]->SetActive(true);
        allGradeButtons[i]->SetGrade(static_cast<Grade>(i));
    }
    Grade1to3Swicher& swicher = Grade1to3Swicher::Instance();
    swicher.Is1to3GradeMode = is1to3GradeMode;
    swicher.GradeSelectButtons = allGradeButtons;
    swicher.Start();
    // The switch outlives this menu; it must not keep the buttons.
    swicher.GradeSelectButtons = {};
    // Must come after the switch has run, because the layout reads which buttons are active and
    // the grade each one now has.
    layOutGradeButtons();
}

// Rebuilds the list of shown buttons, then names, colours and places them. With no button active
// the loop does not run, so the division by rows never meets zero.
void MainPanel::layOutGradeButtons() {
    gradeButtons.clear();
    for (GradeSelectButton* b : allGradeButtons)
        if (b->IsActiveSelf()) gradeButtons.push_back(b);
    const int count = static_cast<int>(gradeButtons.size());
    const bool twoColumns = count > 3;
    // Rounds up, so five buttons take three rows with the last place empty.
    const int rows = twoColumns ? (count + 1) / 2 : count;
    for (int i = 0; i < count; ++i) {
        // The list is typed as RoundedButton, but it was filled just above from GradeSelectButton
        // pointers, so the downcast holds.
        auto& b = static_cast<GradeSelectButton&>(*gradeButtons[static_cast<size_t>(i)]);
        const int grade = static_cast<int>(b.SelectedGrade);
        // Scripts and tests find a grade's button by its grade, wherever the mode put it.
        b.SetName("GradeButton" + std::to_string(grade + 1));
        const Color faceColor = GRADE_FACES[grade];
        b.FaceTop = faceColor;
        // Edge and outline are darker shades worked out from the face, so they follow when a
        // button changes grade.
        b.Edge = Color{faceColor.R * 0.86f, faceColor.G * 0.86f, faceColor.B * 0.86f, faceColor.A};
        b.Caption->OutlineColor = Color{faceColor.R * 0.72f, faceColor.G * 0.72f, faceColor.B * 0.72f, 1};
        const int row = twoColumns ? i / 2 : i;
        // The rows share 0.33 of the height but are at most 0.115 apart. Six buttons make three
        // rows with a step of 0.11, at 0.455, 0.565 and 0.675; four make two rows and get the
        // capped 0.115.
        const float rowStep = std::min(0.115f, 0.33f / static_cast<float>(rows));
        const float cy = 0.455f + rowStep * static_cast<float>(row);
        if (twoColumns)
            b.Place({i % 2 == 0 ? 0.27f : 0.73f, cy}, {0.5f, 0.5f}, {}, {470, 190});
        else
            b.Place({0.5f, cy}, {0.5f, 0.5f}, {}, {820, 190});
    }
    // A hidden button may still carry a grade name from an earlier layout, which would leave two
    // views with the same name.
    for (GradeSelectButton* b : allGradeButtons)
        if (!b->IsActiveSelf()) b->SetName("GradeButtonUnused");
}

void MainPanel::OpenGrade(Grade grade) {
    if (GradeOpener) GradeOpener(grade);
}

// Unlike a tap on a grade button, this does not check that the menu is in front; that is left to
// the caller.
void MainPanel::OpenCourse(Grade grade, int course_index) {
    if (SaveLastPlayedCourseAndGrade) SaveLastPlayedCourseAndGrade(grade, course_index);
    OpenGrade(grade);
}

void MainPanel::openPanel(Panel* panel) {
    // Until a screen exists its control opens nothing.
    if (panel && isFrontScreen()) panel->Appear();
}

bool MainPanel::isFrontScreen() const {
    // Two taps in one moment (a grade and "More") would otherwise open a dialog onto the screen
    // that is already taking over, where it stays once that screen has gone.
    return PanelManager::Instance().ActivePanel() == this;
}

// [SECTION] Going back

void MainPanel::GoBack(bool /*is_forced*/) {
    // One back request closes one dialog, so the question about leaving comes up only when none is
    // open.
    if (Dialog* top = TopDialog()) {
        top->Close();
        return;
    }
    ConfirmDialogManager& manager = ConfirmDialogManager::Instance();
    ConfirmDialog* dialog = manager.GetConfirmDialog();
    // Without a shared dialog there is nothing to ask with, and the app stays open.
    if (!dialog) return;
    // All handlers, not only the answers: a closed handler left by the last asker (a play's
    // HidePanel) must not run when the player decides to stay.
    dialog->ClearHandlers();
    // Set after the clearing above, which would otherwise remove it. No handler is set for a no,
    // so declining leaves the menu as it is.
    dialog->OnYesSelectedHandler = [this] { quitApp(); };
    dialog->SetDialogType(ConfirmDialog::Type::Yes_No);
    dialog->SetMessageText(MenuStringManager::Instance().GetString("LEAVE_APP_CONFIRMATION"));
    manager.OpenConfirmDialog();
}

void MainPanel::quitApp() {
    Log::Info("Quit");
    device.Quit();
}

}  // namespace hm
