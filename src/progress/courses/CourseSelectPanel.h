#pragma once
// The course selection screen of a grade: the courses as columns of numbered buttons in a
// sideways list, the detail card of the active course, and the bookkeeping between plays (it is
// the play panel's host). The rules are CourseSelectModel's; this panel draws them and forwards
// the taps.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ScrollListDataSource.h"
#include "play/PlayFlowHost.h"
#include "progress/courses/CourseSelectModel.h"
#include "shell/Panel.h"

namespace hm {

class CourseClearedDialog;
class CourseDetailDialog;
class CourseNavigationButton;
class Label;
class QuestionPanel;
class RoundedButton;
class ScrollList;
class ShapeView;

class CourseSelectPanel final : public Panel, public PlayFlowHost, public ScrollListDataSource {
public:
    static constexpr int BUTTONS_PER_COLUMN = 3;
    static constexpr float COLUMN_SIZE = 150;  // the list's cell size per column record
    static constexpr int invalid_course_index = CourseSelectModel::INVALID_COURSE_INDEX;

    // `store` is what the panel reads and writes of the player's progress (the settings store).
    CourseSelectPanel(const CourseListTable& table, CourseSelectStore& store);
    ~CourseSelectPanel() override;

    const std::vector<CourseEntry>* GetCourseList(Grade grade) const;
    void Load(Grade grade, CourseSelectModel::Remember remember = CourseSelectModel::Remember::Yes);
    // A grade button's press: the grade's caption as the title, its courses, and the panel shown.
    void OpenGrade(Grade grade);
    void ShowCourse(int course_index);
    void ShowNextCourse();
    void ShowPrevCourse();
    void LoadActiveCourse();
    void LoadCourse(const CourseParam& course_param);
    void RefreshAllButtons() override;

    // [SECTION] The play panel's host
    void ClearNextCourseIndex() override { model.ClearNextCourseIndex(); }
    void ActivateAllButtons() override;
    void DeactivateAllButtons() override;
    void OnCourseEnded() override;
    void LoadNextCourseIfAny() override;
    void SetActiveCourseIndexToNext() override { model.SetActiveCourseIndexToNext(); }
    bool IsGoingBackToMainPanel() override;
    bool OpenCourseClearedDialog() override;
    void CloseCourseClearedDialogIfActive() override;
    bool ExitCourseClearedDialogIfOpen() override;
    int GetActiveCourseIndex() override { return model.ActiveCourseIndex; }
    int GetNextCourseIndex() override { return model.GetNextCourseIndex(); }
    bool DoesNextCourseExist() override { return model.DoesNextCourseExist(); }
    void SetNextCourseIndex(int course_index) override { model.nextCourseIndex = course_index; }
    void IncrementCourseClearedDialogOpenedCounter() override;
    // The review request after a hatching clear, installed by the game (true: it opened and calls
    // `then` once answered).
    std::function<bool(std::function<void()>)> ReviewRequest;
    bool CheckAndOpenAskSatisfactionLevelOnCourseCleared(std::function<void()> then) override {
        return ReviewRequest && ReviewRequest(std::move(then));
    }

    // The play panel the courses start on; makes the course-cleared dialog over it.
    void AttachPlayPanel(QuestionPanel& panel);
    // Installed by the game: stop the menu music, hand the course to the play panel and show it.
    std::function<void(const CourseParam&)> PlayCourse;
    std::function<void()> PlayMenuMusic;
    std::function<void()> IncrementDialogCounter;
    // When the play panel sits in a screen of its own that hides after the play panel has, the
    // next course waits for OnPlayPanelGone; otherwise it starts at once.
    bool DeferNextCourseUntilPlayPanelGone = false;
    void OnPlayPanelGone();

    // [SECTION] The list's data source
    int GetNumberOfCells(ScrollList& list) override;
    float GetCellSize(ScrollList& list, int dataIndex) override;
    View& GetCellView(ScrollList& list, int dataIndex) override;

    CourseSelectModel& Model() { return model; }
    const CourseSelectModel& Model() const { return model; }
    CourseDetailDialog& Detail() { return *detail; }
    ScrollList& List() { return *list; }
    Label& Title() { return *title; }
    View& DeactivateShade();
    CourseClearedDialog* ClearedDialog() const { return clearedDialog; }
    // The buttons the list currently shows, in course order.
    std::vector<CourseNavigationButton*> ShownButtons() const;

protected:
    void init() override;
    void onPanelShowing() override;
    void onPanelHidden() override;

private:
    void updateView();
    void bringColumnIntoView(int course_index);
    void setUpButton(CourseNavigationButton& button, const CourseButtonParam& param);

    CourseSelectModel model;
    Label* title = nullptr;
    ScrollList* list = nullptr;
    CourseDetailDialog* detail = nullptr;
    ShapeView* deactivateShade = nullptr;
    RoundedButton* backButton = nullptr;
    QuestionPanel* playPanel = nullptr;
    CourseClearedDialog* clearedDialog = nullptr;
    bool shown = false;
    bool nextCoursePending = false;
};

}  // namespace hm
