#pragma once
// What the play panel asks of the screens around it: course selection's bookkeeping, the
// course-cleared dialog and the review request. The shell implements it; without one (tools, tests,
// the stand-alone play window) every call is a no-op and a play ends on the monster's result.
#include <functional>

namespace hm {

class PlayFlowHost {
public:
    virtual ~PlayFlowHost() = default;
    virtual void ClearNextCourseIndex() {}
    virtual void ActivateAllButtons() {}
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
};

}  // namespace hm
