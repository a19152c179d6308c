/*
 * Builds the course screen's views, feeds the list from the model's columns and passes taps back
 * to the model. When the model notifies, updateView scrolls the list, moves the focus ring and
 * refills the detail card; a changed record or grade also needs the list reloaded, since that is
 * what sets the buttons up anew. A play leaves through PlayCourse and comes back through
 * OnCourseEnded and LoadNextCourseIfAny. AttachPlayPanel has to come before the course-cleared
 * dialog can open.
 */
#include "progress/courses/CourseSelectPanel.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/ScrollList.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "play/CourseClearedDialog.h"
#include "play/MonsterDisplay.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"
#include "progress/courses/CourseDetailDialog.h"
#include "progress/courses/CourseNavigationButton.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// One column of k buttons, stacked top to bottom.
class CourseButtonColumn final : public View {
public:
    // Each button gets an equal band of the column's height: with k = 3, button 1 spans 1/3 to
    // 2/3. The width is fixed around the centre, while the height follows the list, less 12 units
    // at the top and at the bottom.
    explicit CourseButtonColumn(int k) : View("[ButtonColumn]") {
        for (int j = 0; j < k; ++j) {
            CourseNavigationButton& b = AddChild<CourseNavigationButton>();
            const float top = static_cast<float>(j) / static_cast<float>(k);
            b.AnchorMin = {0.5f, top};
            b.AnchorMax = {0.5f, top + 1.0f / static_cast<float>(k)};
            b.Pivot = {0.5f, 0.5f};
            b.OffsetMin = {-CourseNavigationButton::BUTTON_SIZE * 0.5f, 12};
            b.OffsetMax = {CourseNavigationButton::BUTTON_SIZE * 0.5f, -12};
            buttons.push_back(&b);
        }
    }
    // In the same top-to-bottom order as a column record's CourseButtonParams; GetCellView pairs
    // the two by position.
    std::vector<CourseNavigationButton*> buttons;
    int column = -1;
};

// The list's columns are wider than a cell record says: the record's size is in list units.
constexpr float COLUMN_SCALE = 2.0f;
constexpr float SCROLL_SECONDS = 0.5f;

}  // namespace

// The model gets the same column height that the cells are built with, which GetCellView relies on
// when it pairs buttons with records.
CourseSelectPanel::CourseSelectPanel(const CourseListTable& table, CourseSelectStore& store)
    : Panel("CourseSelectPanel"), model(table, store, BUTTONS_PER_COLUMN) {
    SetDrawLayer("CourseSelectPanel", 0);
    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = palette::PAPER;
    title = &AddChild<Label>("Title");
    title->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 110}, {700, 120});
    title->BestFit = true;
    title->MaxSize = 84;
    title->TextColor = palette::BROWN;
    backButton = &AddChild<RoundedButton>("BackButton", "<", palette::KEY_FACE);
    backButton->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {100, 110}, {130, 130});
    backButton->OnClickedHandler = [] { PanelManager::Instance().GoBack(false); };
    list = &AddChild<ScrollList>("CourseList", ScrollList::Axis::Horizontal);
    list->AnchorMin = {0, 0.1f};
    list->AnchorMax = {1, 0.64f};
    list->OffsetMin = list->OffsetMax = {};
    detail = &AddChild<CourseDetailDialog>();
    detail->AnchorMin = {0.05f, 0.66f};
    detail->AnchorMax = {0.95f, 0.97f};
    detail->OffsetMin = detail->OffsetMax = {};
    // The arrows go through the panel's own methods, not straight to the model, so that the card's
    // animation plays when the course moves.
    detail->PrevCourseButton->OnClickedHandler = [this] { ShowPrevCourse(); };
    detail->NextCourseButton->OnClickedHandler = [this] { ShowNextCourse(); };
    detail->StartButton->OnClickedHandler = [this] { LoadActiveCourse(); };
    deactivateShade = &AddChild<ShapeView>("DeactivateShade");
    deactivateShade->Stretch();
    // Fully transparent, so blocking the touches does not change the picture.
    deactivateShade->FillColor = Color{0, 0, 0, 0};
    deactivateShade->RaycastTarget = true;  // takes every touch while shown
    deactivateShade->SetActive(false);
    model.OnViewChanged = [this] { updateView(); };
    // PlayCourse is looked up at each start, so it may be installed after construction; until then
    // a start does nothing beyond setting the active index.
    model.OnStartCourse = [this](const CourseParam& p) {
        if (PlayCourse) PlayCourse(p);
    };
}

CourseSelectPanel::~CourseSelectPanel() = default;

void CourseSelectPanel::init() {
    deactivateShade->SetActive(false);
    // The list needs its source before Load, which ends in a reload of the list.
    list->SetDataSource(this);
    Load(Grade::First, CourseSelectModel::Remember::No);
}

const std::vector<CourseEntry>* CourseSelectPanel::GetCourseList(Grade grade) const {
    return CourseListTable::Shared().GetCourseList(grade);
}

// The model's notification already runs updateView, but against cells still set up for the former
// grade. The second call, after the reload, puts scroll position and focus right on the new cells.
void CourseSelectPanel::Load(Grade grade, CourseSelectModel::Remember remember) {
    model.Load(grade, remember);
    list->ReloadData();
    updateView();
}

// Loads with the default Remember::Yes, so an opened grade becomes the last played one if it has
// courses.
void CourseSelectPanel::OpenGrade(Grade grade) {
    title->Text = MenuStringManager::Instance().GetString(ParamTable::GradeToKey(grade));
    Load(grade);
    Appear();
}

// Tapping the course that is already active plays the animation too, since the model accepts any
// index within the grade.
void CourseSelectPanel::ShowCourse(int course_index) {
    if (model.ShowCourse(course_index)) detail->GetAnimator().Play("ShrinkAndSwell", true);
}

void CourseSelectPanel::ShowNextCourse() {
    if (model.ShowNextCourse()) detail->GetAnimator().Play("ShrinkAndSwell", true);
}

void CourseSelectPanel::ShowPrevCourse() {
    if (model.ShowPrevCourse()) detail->GetAnimator().Play("ShrinkAndSwell", true);
}

void CourseSelectPanel::LoadActiveCourse() {
    model.LoadActiveCourse();
}

void CourseSelectPanel::LoadCourse(const CourseParam& course_param) {
    model.LoadCourse(course_param);
}

void CourseSelectPanel::RefreshAllButtons() {
    list->ReloadData();
}

View& CourseSelectPanel::DeactivateShade() {
    return *deactivateShade;
}

void CourseSelectPanel::ActivateAllButtons() {
    model.ActivateAllButtons();
    deactivateShade->SetActive(false);
}

// The model's flag and the shade change together here and in ActivateAllButtons; changing one
// alone would let them disagree.
void CourseSelectPanel::DeactivateAllButtons() {
    model.DeactivateAllButtons();
    deactivateShade->SetActive(true);
}

// The reload shows the play's new record on the buttons. The model's call then saves the active
// index, which SetActiveCourseIndexToNext may have advanced, and through updateView refreshes the
// card and scrolls to the course.
void CourseSelectPanel::OnCourseEnded() {
    if (PlayMenuMusic) PlayMenuMusic();
    list->ReloadData();
    model.OnCourseEnded();
}

// Only the wish to start is kept, not the course. The model reads its waiting index when
// OnPlayPanelGone comes, so clearing that index in between, as onPanelShowing does, cancels the
// start.
void CourseSelectPanel::LoadNextCourseIfAny() {
    if (DeferNextCourseUntilPlayPanelGone) {
        nextCoursePending = true;
        return;
    }
    model.LoadNextCourseIfAny();
}

void CourseSelectPanel::OnPlayPanelGone() {
    if (!nextCoursePending) return;
    // Reset before the start, so a further OnPlayPanelGone arriving meanwhile cannot start the
    // course twice.
    nextCoursePending = false;
    model.LoadNextCourseIfAny();
}

bool CourseSelectPanel::IsGoingBackToMainPanel() {
    return PanelManager::Instance().IsGogingBackToMainPanel;
}

// The dialog becomes a child of the play panel, not of this one, and gets this panel as its host.
void CourseSelectPanel::AttachPlayPanel(QuestionPanel& panel) {
    playPanel = &panel;
    clearedDialog = &panel.AddChild<CourseClearedDialog>(*this);
    clearedDialog->HideQuestionPanel = [this] {
        if (playPanel) playPanel->HidePanel();
    };
}

// Returns false when no play panel is attached. Without a monster display the score is 0; the
// record is read from the store at the moment of opening.
bool CourseSelectPanel::OpenCourseClearedDialog() {
    if (!clearedDialog || !playPanel) return false;
    const MonsterDisplay* display = playPanel->GetMonsterDisplay();
    const int score = display ? display->Score() : 0;
    const CourseParam& course = playPanel->GetCourseParam();
    // Drops a handler left from an earlier opening, so it cannot run when this one closes.
    clearedDialog->OnDialogClosedHandler = nullptr;
    clearedDialog->Open(score, model.RecordOf(course));
    return true;
}

void CourseSelectPanel::CloseCourseClearedDialogIfActive() {
    if (clearedDialog && clearedDialog->IsOpen()) clearedDialog->Close();
}

// Unlike CloseCourseClearedDialogIfActive, this takes the dialog's exit choice instead of merely
// closing it, and tells the caller whether there was an open dialog to act on.
bool CourseSelectPanel::ExitCourseClearedDialogIfOpen() {
    if (!clearedDialog || !clearedDialog->IsOpen()) return false;
    clearedDialog->OnExitSelected();
    return true;
}

void CourseSelectPanel::IncrementCourseClearedDialogOpenedCounter() {
    if (IncrementDialogCounter) IncrementDialogCounter();
}

int CourseSelectPanel::GetNumberOfCells(ScrollList&) {
    return static_cast<int>(model.Columns().size());
}

// 150 * 2 = 300 units for each existing column, and 0 for an index outside the list.
float CourseSelectPanel::GetCellSize(ScrollList&, int dataIndex) {
    return dataIndex >= 0 && dataIndex < GetNumberOfCells(*list) ? COLUMN_SIZE * COLUMN_SCALE : 0;
}

// A column may be a reused one that still shows other courses, so each of its buttons is set up
// again, hidden ones included. dataIndex must be within the model's columns; it is not checked
// here.
View& CourseSelectPanel::GetCellView(ScrollList& l, int dataIndex) {
    CourseButtonColumn& column = l.DequeueOrCreate<CourseButtonColumn>("column", BUTTONS_PER_COLUMN);
    column.column = dataIndex;
    const auto& record = model.Columns()[static_cast<size_t>(dataIndex)];
    for (size_t j = 0; j < column.buttons.size(); ++j)
        setUpButton(*column.buttons[j], record.CourseButtonParams[j]);
    return column;
}

// Reads the store through LookOf on every call, which is why a list reload is enough to show new
// records. The sorting follows `shown`, so that flag has to be right before cells are made.
void CourseSelectPanel::setUpButton(CourseNavigationButton& button, const CourseButtonParam& param) {
    button.SetMonsterSorting(shown);
    button.SetUp(param, model.LookOf(param, MonsterManager::Instance()));
    button.OnCoursePressed = [this](int i) { ShowCourse(i); };
}

// Covers just the cells that have a view, and includes hidden buttons. A negative first index,
// when nothing is bound, ends the loop at once.
std::vector<CourseNavigationButton*> CourseSelectPanel::ShownButtons() const {
    std::vector<CourseNavigationButton*> out;
    for (int i = list->FirstBoundIndex(); i >= 0 && i <= list->LastBoundIndex(); ++i)
        if (auto* column = dynamic_cast<CourseButtonColumn*>(list->GetCellViewAt(i)))
            for (CourseNavigationButton* b : column->buttons) out.push_back(b);
    return out;
}

// Only the focus is changed on the buttons, in place and without a reload, so number, figure and
// medal stay as setUpButton left them. The card is filled afresh, or shown empty when the grade
// has no active course.
void CourseSelectPanel::updateView() {
    bringColumnIntoView(model.ActiveCourseIndex);
    for (CourseNavigationButton* b : ShownButtons()) {
        // Places after the last course are left out, as their index belongs to no real course and
        // could equal the active one.
        b->Look.Focused = !b->IsHidden && b->CourseIndex == model.ActiveCourseIndex;
        b->FocusedImage->SetActive(b->Look.Focused);
    }
    if (const CourseParam* course = model.ActiveCourse())
        detail->SetUp(*course, model.DetailOf(*course, MonsterManager::Instance()));
    else
        detail->ShowEmpty(model.CourseCount());
    detail->PrevCourseButton->SetInteractable(model.IsPrevEnabled());
    detail->NextCourseButton->SetInteractable(model.IsNextEnabled());
}

// A request made while a scroll is still running is dropped, not queued. Otherwise the course's
// column is found by division, so course 7 is in column 7 / 3 = 2, and ScrollTarget decides
// whether to move.
void CourseSelectPanel::bringColumnIntoView(int course_index) {
    if (!model.HasCourses() || list->IsScrollingToCell()) return;
    const int first = list->FirstBoundIndex(), last = list->LastBoundIndex();
    if (first < 0) return;
    const auto target = CourseSelectModel::ScrollTarget(
        CourseSelectModel::ColumnOf(course_index, BUTTONS_PER_COLUMN), first, last, GetNumberOfCells(*list));
    if (target) list->ScrollToCell(*target, SCROLL_SECONDS);
}

void CourseSelectPanel::onPanelShowing() {
    model.OnPanelShowing();
    deactivateShade->SetActive(false);
    // Set before the reload, because setUpButton picks the monsters' sorting from it.
    shown = true;
    list->ReloadData();
    Panel::onPanelShowing();
}

// Clearing `shown` covers cells set up while the panel is hidden; the loop moves the figures of
// those already bound without reloading the list.
void CourseSelectPanel::onPanelHidden() {
    shown = false;
    for (CourseNavigationButton* b : ShownButtons()) b->SetMonsterSorting(false);
    Panel::onPanelHidden();
}

}  // namespace hm
