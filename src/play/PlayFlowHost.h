#pragma once
// What the play panel and its course-cleared dialog ask of the screens around it: course
// selection's bookkeeping, the review request and the store's dialog counter. Course selection
// implements it; without one (tools, tests, the stand-alone play window) every call is a no-op and
// a play ends on the monster's result.
#include <functional>

namespace hm {

class PlayFlowHost {
public:
    static constexpr int INVALID_COURSE_INDEX = 99999;

    virtual ~PlayFlowHost() = default;
    virtual void ClearNextCourseIndex() {}
    virtual void ActivateAllButtons() {}
    virtual void DeactivateAllButtons() {}
    virtual void RefreshAllButtons() {}
    virtual void OnCourseEnded() {}
    virtual void LoadNextCourseIfAny() {}
    virtual void SetActiveCourseIndexToNext() {}
    virtual bool IsGoingBackToMainPanel() { return false; }
    // True when it opened its own dialog and will call `then` once answered.
    virtual bool CheckAndOpenAskSatisfactionLevelOnCourseCleared(std::function<void()> /*then*/) {
        return false;
    }
    // Opens the course-cleared dialog; false when there is none (the play then ends here).
    virtual bool OpenCourseClearedDialog() { return false; }
    virtual void CloseCourseClearedDialogIfActive() {}
    // The back request while the course-cleared dialog is open: its exit choice, as a child expects
    // back to leave. False when the dialog is not open.
    virtual bool ExitCourseClearedDialogIfOpen() { return false; }

    // [SECTION] Read and set by the course-cleared dialog
    virtual int GetActiveCourseIndex() { return INVALID_COURSE_INDEX; }
    virtual int GetNextCourseIndex() { return INVALID_COURSE_INDEX; }
    virtual bool DoesNextCourseExist() { return false; }
    // The course to start once the play panel has gone; INVALID_COURSE_INDEX for none.
    virtual void SetNextCourseIndex(int /*course_index*/) {}
    virtual void IncrementCourseClearedDialogOpenedCounter() {}
};

}  // namespace hm
