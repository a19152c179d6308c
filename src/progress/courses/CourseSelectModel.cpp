/*
 * Fills a grade's columns of button records and, beside them, a flat list of its real courses that
 * the active index counts over. Load builds both; navigation then moves the index and goes through
 * updateView, which saves to the store before it notifies the views. LookOf and DetailOf keep
 * nothing: they work out a button's or the card's content from the store's record and the current
 * index at each call. The next course waits in an index of its own, so choosing it does not move
 * the active one until LoadCourse runs.
 */
#include "progress/courses/CourseSelectModel.h"

#include <algorithm>

#include "monsters/MonsterManager.h"

namespace hm {

// At least one button per column, because Load divides by this number.
CourseSelectModel::CourseSelectModel(const CourseListTable& t, CourseSelectStore& s, int k)
    : table(t), store(s), buttonsPerColumn(std::max(1, k)) {}

void CourseSelectModel::Load(Grade grade, Remember remember) {
    columns.clear();
    normalCourseParams.clear();
    CourseGrade = grade;
    // Gives the reference below something valid to bind to when the table has no list for the
    // grade.
    static const std::vector<CourseEntry> none;
    const std::vector<CourseEntry>* found = table.GetCourseList(grade);
    const std::vector<CourseEntry>& courses = found ? *found : none;
    const int n = static_cast<int>(courses.size());
    // One column more than the courses need, so the list always ends on hidden places.
    const int columnCount = (n + buttonsPerColumn - 1) / buttonsPerColumn + 1;
    // With 3 buttons per column, 7 courses give (7 + 2) / 3 + 1 = 4 columns, and an empty grade
    // still gives one column of hidden buttons.
    for (int c = 0; c < columnCount; ++c) {
        CourseButtonRowScrollerData column;
        for (int j = 0; j < buttonsPerColumn; ++j) {
            // Courses run down a column before going on to the next: column 2, place 1 holds index
            // 2 * 3 + 1 = 7.
            const int i = c * buttonsPerColumn + j;
            CourseButtonParam button;
            if (i < n) {
                const CourseEntry& entry = courses[static_cast<size_t>(i)];
                button.Param = {grade, entry.Category, entry};
                normalCourseParams.push_back(button.Param);
            } else {
                button.Param = {grade, "", CourseEntry{"", {}, "", "", "", 0, 0, 0}};
                // LookOf returns early on this flag, so the blank course is not looked up in the
                // store there.
                button.IsHidden = true;
            }
            column.CourseButtonParams.push_back(std::move(button));
        }
        columns.push_back(std::move(column));
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. An empty grade gets index 0, which ActiveCourse still answers with null because
    // the count is 0.
    ActiveCourseIndex = std::clamp(store.GetLastPlayedCourseIndexInGrade(grade), 0, std::max(0, n - 1));
    if (remember == Remember::Yes)
        updateView();
    else if (OnViewChanged)
        OnViewChanged();
}

void CourseSelectModel::updateView() {
    // An empty grade has no course to remember; keep what the store holds for it.
    if (HasCourses()) store.SaveLastPlayedCourseAndGrade(CourseGrade, ActiveCourseIndex);
    if (OnViewChanged) OnViewChanged();
}

// A rejected index neither saves nor notifies. The course already active counts as shown and
// returns true.
bool CourseSelectModel::ShowCourse(int courseIndex) {
    if (courseIndex < 0 || courseIndex >= CourseCount()) return false;
    ActiveCourseIndex = courseIndex;
    updateView();
    return true;
}

// Saves and notifies even at the last course, where nothing moves; only the result tells the two
// cases apart.
bool CourseSelectModel::ShowNextCourse() {
    const bool moved = HasCourses() && DoesNextCourseExist();
    if (moved) ++ActiveCourseIndex;
    updateView();
    return moved;
}

bool CourseSelectModel::ShowPrevCourse() {
    const bool moved = HasCourses() && ActiveCourseIndex > 0;
    if (moved) --ActiveCourseIndex;
    updateView();
    return moved;
}

bool CourseSelectModel::DoesNextCourseExist() const {
    // The active index never passes the last course, so "differs from the count" is "below the last".
    return ActiveCourseIndex + 1 < CourseCount();
}

int CourseSelectModel::GetNextCourseIndex() const {
    return DoesNextCourseExist() ? ActiveCourseIndex + 1 : INVALID_COURSE_INDEX;
}

// Moves the index silently; the store and the views learn of it at the updateView in
// OnCourseEnded.
void CourseSelectModel::SetActiveCourseIndexToNext() {
    if (DoesNextCourseExist()) ++ActiveCourseIndex;
}

void CourseSelectModel::LoadActiveCourse() {
    if (const CourseParam* course = ActiveCourse()) LoadCourse(*course);
}

// Takes the course's own index as the active one, so NormalCourseIndex must match its position in
// normalCourseParams. Nothing is saved or notified here.
void CourseSelectModel::LoadCourse(const CourseParam& course) {
    ActiveCourseIndex = course.CourseEntry.NormalCourseIndex;
    if (OnStartCourse) OnStartCourse(course);
}

void CourseSelectModel::OnCourseEnded() {
    updateView();
}

// The waiting index is set from outside without a check, so a stale one is dropped here instead of
// indexing the list. A successful start leaves it set until ClearNextCourseIndex or OnPanelShowing
// resets it.
void CourseSelectModel::LoadNextCourseIfAny() {
    if (nextCourseIndex == INVALID_COURSE_INDEX) return;
    if (nextCourseIndex < 0 || nextCourseIndex >= CourseCount()) {
        ClearNextCourseIndex();
        return;
    }
    LoadCourse(normalCourseParams[static_cast<size_t>(nextCourseIndex)]);
}

void CourseSelectModel::OnPanelShowing() {
    ClearNextCourseIndex();
    ActivateAllButtons();
}

// Null before the first Load and for an empty grade. The pointer leads into normalCourseParams, so
// the next Load invalidates it.
const CourseParam* CourseSelectModel::ActiveCourse() const {
    if (ActiveCourseIndex < 0 || ActiveCourseIndex >= CourseCount()) return nullptr;
    return &normalCourseParams[static_cast<size_t>(ActiveCourseIndex)];
}

// Egg and figure exclude each other: hatching alone decides between them, while the medal depends
// on the level.
CourseButtonLook CourseSelectModel::LookOf(const CourseButtonParam& button,
                                           const MonsterManager& monsters) const {
    CourseButtonLook look;
    if (button.IsHidden) return look;
    const int record = store.GetCourseClearedCount(button.Param);
    look.Hidden = false;
    look.Record = record;
    look.NumberText = std::to_string(button.Param.CourseEntry.NormalCourseIndex + 1);
    look.NotCleared = true;
    look.Cleared = monsters.IsMonsterHatched(button.Param, record);
    look.Level = monsters.GetMonsterLevel(button.Param, record);
    look.Medal = look.Level == MonsterManager::MAX_LEVEL;
    look.Focused = button.Param.CourseEntry.NormalCourseIndex == ActiveCourseIndex;
    look.Egg = !look.Cleared;
    look.Figure = look.Cleared;
    return look;
}

CourseDetailText CourseSelectModel::DetailOf(const CourseParam& course,
                                             const MonsterManager& monsters) const {
    CourseDetailText text;
    const int record = store.GetCourseClearedCount(course);
    text.CourseNo = std::to_string(course.CourseEntry.NormalCourseIndex + 1);
    text.TotalCourseNo = "/" + std::to_string(CourseCount());
    text.CourseCount = std::to_string(record);
    text.TitleKey = course.CourseEntry.CourseTitleKey;
    text.SubTitleKey = course.CourseEntry.CourseSubTitleKey;
    // These two categories get no banner even when the monster is at its last level.
    text.CompletedBanner = course.Category != "RANDOM" && course.Category != "WEAK_LETTERS" &&
                           monsters.GetMonsterLevel(course, record) == MonsterManager::MAX_LEVEL;
    return text;
}

// Shifts the shown range by just enough columns. With columns 0 to 3 shown out of 6, column 3
// gives shift 3 - 2 = 1 and target 1.
std::optional<int> CourseSelectModel::ScrollTarget(int column, int firstShown, int lastShown,
                                                   int columnCount) {
    int shift = 0;
    // The last column that has a view does not count as in view; the wanted one must lie before
    // it.
    if (column > lastShown - 1)
        shift = column - (lastShown - 1);
    else if (column < firstShown)
        shift = column - firstShown;
    if (shift == 0) return std::nullopt;
    // The furthest first column that still fills the range: 6 columns with 2 to 5 shown give 5 - 3
    // = 2. Asking for column 5 then wants 3 but gets 2, so the target can equal the present first
    // column.
    const int highest = columnCount - 1 - (lastShown - firstShown);
    return std::max(0, std::min(firstShown + shift, std::max(0, highest)));
}

}  // namespace hm
