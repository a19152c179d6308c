#pragma once
// The rules of the course selection screen, without drawing: which course of a grade is active,
// how the grade's courses fill the list's columns, what each button and the detail card show, and
// what the end of a play leaves active. The panel's views only mirror this model.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/CourseListTable.h"
#include "progress/CourseParam.h"

namespace hm {

class MonsterManager;

// What the screen reads and writes in the player's progress (the settings store implements it).
class CourseSelectStore {
public:
    virtual ~CourseSelectStore() = default;
    virtual int GetLastPlayedCourseIndexInGrade(Grade grade) = 0;
    virtual void SaveLastPlayedCourseAndGrade(Grade grade, int courseIndex) = 0;
    virtual int GetCourseClearedCount(const CourseParam& course) = 0;  // the course record
};

struct CourseButtonParam {
    CourseParam Param;
    bool IsHidden = false;
};

// One column of the list: exactly k buttons, hidden ones filling the places after the last course.
struct CourseButtonRowScrollerData {
    std::vector<CourseButtonParam> CourseButtonParams;
};

// What one navigation button shows.
struct CourseButtonLook {
    bool Hidden = true;
    std::string NumberText;
    bool NotCleared = false;  // the plate under the number; every shown button has it
    bool Cleared = false;     // the monster has hatched for the course record
    bool Medal = false;       // the monster is at its last level
    bool Focused = false;
    bool Egg = false;
    bool Figure = false;  // the course's monster in the form its record reaches
    int Level = 0;
    int Record = 0;
};

// What the detail card shows.
struct CourseDetailText {
    std::string CourseNo;       // 1-based
    std::string TotalCourseNo;  // "/" + the grade's course count
    std::string CourseCount;    // the course record
    std::string TitleKey;
    std::string SubTitleKey;
    bool CompletedBanner = false;
};

class CourseSelectModel final {
public:
    static constexpr int INVALID_COURSE_INDEX = 99999;

    CourseSelectModel(const CourseListTable& table, CourseSelectStore& store, int buttonsPerColumn);

    // Shows a grade: its columns, and the course the player looked at last in it as the active one.
    // A stored index beyond the grade's courses (the catalogue shrank) opens the last course.
    // A grade loaded only to have the panel ready (at start-up, before anyone chose it) is not
    // remembered as the last played one, or every start would forget the player's own grade.
    enum class Remember { Yes, No };
    void Load(Grade grade, Remember remember = Remember::Yes);

    // [SECTION] Navigation
    // Each returns whether the active course moved (the card then plays its swell).
    bool ShowCourse(int courseIndex);
    bool ShowNextCourse();
    bool ShowPrevCourse();
    bool DoesNextCourseExist() const;
    int GetNextCourseIndex() const;
    void SetActiveCourseIndexToNext();
    void ClearNextCourseIndex() { nextCourseIndex = INVALID_COURSE_INDEX; }
    bool IsPrevEnabled() const { return HasCourses() && ActiveCourseIndex > 0; }
    bool IsNextEnabled() const { return HasCourses() && DoesNextCourseExist(); }

    // [SECTION] Starting and ending plays
    // The detail card's start: the active course, when the grade has one.
    void LoadActiveCourse();
    void LoadCourse(const CourseParam& course);
    // The play panel has closed: the advanced active course becomes the stored one, then the
    // course the dialog chose (replay or next) starts, if any.
    void OnCourseEnded();
    void LoadNextCourseIfAny();
    void DeactivateAllButtons() { IsDeactivated = true; }
    void ActivateAllButtons() { IsDeactivated = false; }
    // The panel shows again: no course is waiting and nothing is blocked.
    void OnPanelShowing();

    // [SECTION] What the views show
    bool HasCourses() const { return !normalCourseParams.empty(); }
    int CourseCount() const { return static_cast<int>(normalCourseParams.size()); }
    const std::vector<CourseParam>& NormalCourseParams() const { return normalCourseParams; }
    const std::vector<CourseButtonRowScrollerData>& Columns() const { return columns; }
    int ButtonsPerColumn() const { return buttonsPerColumn; }
    const CourseParam* ActiveCourse() const;
    int RecordOf(const CourseParam& course) const { return store.GetCourseClearedCount(course); }
    CourseButtonLook LookOf(const CourseButtonParam& button, const MonsterManager& monsters) const;
    CourseDetailText DetailOf(const CourseParam& course, const MonsterManager& monsters) const;

    static int ColumnOf(int courseIndex, int buttonsPerColumn) { return courseIndex / buttonsPerColumn; }
    // The first column to scroll to so `column` is in view, given the first and last columns the
    // list has views for and the number of columns; none when it already is.
    static std::optional<int> ScrollTarget(int column, int firstShown, int lastShown, int columnCount);

    Grade CourseGrade = Grade::First;
    int ActiveCourseIndex = INVALID_COURSE_INDEX;
    int nextCourseIndex = INVALID_COURSE_INDEX;
    bool IsDeactivated = false;

    // Installed by the panel: a play of the course is to start (stop the music, hand it to the play
    // panel, show that); and the active course or the grade changed (scroll, focus, card, arrows).
    std::function<void(const CourseParam&)> OnStartCourse;
    std::function<void()> OnViewChanged;

private:
    void updateView();

    const CourseListTable& table;
    CourseSelectStore& store;
    int buttonsPerColumn;
    std::vector<CourseParam> normalCourseParams;
    std::vector<CourseButtonRowScrollerData> columns;
};

}  // namespace hm
