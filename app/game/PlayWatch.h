#pragma once
// What a scripted run checks on every frame, whatever its steps do (see ShellScript.h): no dialog
// stays open on a screen that has gone, none sits over a play that did not open it, a play that was
// quit leaves its course record as it found it. It also prints each stored value a play's result
// and course-cleared dialog showed, so a test that kills the game can look for them on disk.
#include <string>

#include "play/PlaySession.h"
#include "progress/CourseParam.h"

namespace hm {

class QuestionPanel;
class View;

class PlayWatch final {
public:
    // A broken rule may hold this long (a dialog finishing its closing animation) before it counts.
    static constexpr double GRACE_SECONDS = 1.0;

    PlayWatch(QuestionPanel& play, View& root) : play(play), root(root) {}
    // After each frame of dt seconds: the first rule that has stayed broken past the grace, or "".
    std::string AfterFrame(double dt);
    // The course-cleared dialog is open (it is a view of the play, not on a panel's dialog stack).
    bool IsCourseClearedDialogOpen() const;

private:
    std::string brokenRule() const;
    void trackPlay();
    void printShown(const std::string& key, int record, const std::string& extra = "") const;

    QuestionPanel& play;
    View& root;
    std::string broken;
    double brokenFor = 0;
    std::string quitFault;
    // The play being watched, from its countdown until the panel has gone.
    bool tracking = false;
    PlayPhase lastPhase = PlayPhase::Idle;
    CourseParam course;
    std::string recordKey;
    int recordAtStart = 0;
    bool timeUpReached = false;
    bool resultShown = false;
    bool clearedShown = false;
};

}  // namespace hm
