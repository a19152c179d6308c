/*
 * Watches a play frame by frame and turns a broken rule into a failure text. AfterFrame first runs
 * trackPlay, which compares the session's phase with the last one seen to find where a play starts
 * and ends, then asks brokenRule about open dialogs. A quit that changed the record fails at once
 * and on every later call, while a dialog fault must outlast the grace. Since phases are compared
 * between calls, a frame without a call can hide a start or an end.
 */
#include "PlayWatch.h"

#include <cstdio>

#include "play/CourseClearedDialog.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/Dialog.h"
#include "shell/PanelManager.h"

namespace hm {
namespace {

const CourseClearedDialog* findClearedDialog(const View& view) {
    // A view with this name but another type gives null, and the search goes on with its siblings.
    // Inactive views are searched too, so the caller must still ask IsOpen.
    if (view.Name() == "CourseClearedDialog") return dynamic_cast<const CourseClearedDialog*>(&view);
    for (const auto& child : view.Children())
        if (const CourseClearedDialog* found = findClearedDialog(*child)) return found;
    return nullptr;
}

}  // namespace

bool PlayWatch::IsCourseClearedDialogOpen() const {
    const CourseClearedDialog* dialog = findClearedDialog(root);
    return dialog && dialog->IsOpen();
}

std::string PlayWatch::brokenRule() const {
    // Dialogs open over the active screen only; one on another screen's stack was left behind.
    const Panel* active = PanelManager::Instance().ActivePanel();
    for (Panel* panel : PanelManager::Instance().Panels()) {
        if (panel == active || !panel->IsAnyDialogOpened()) continue;
        const Dialog* top = panel->TopDialog();
        return "the dialog " + (top ? top->Name() : std::string("?")) + " stays open on " + panel->Name() +
               ", which is not the active screen";
    }
    const PlaySession& session = play.Session();
    if (play.IsShown() && session.IsPlaying()) {
        const std::string phase = PlayPhaseName(session.Phase());
        if (IsCourseClearedDialogOpen()) return "the course-cleared dialog is open over a play in " + phase;
        const Dialog* top = play.TopDialog();
        // While the session reports its quit dialog open, whatever dialog is on top is let
        // through.
        if (top && !session.IsQuitDialogOpen())
            return "the dialog " + top->Name() + " is open over a play in " + phase + " that did not open it";
    }
    return "";
}

void PlayWatch::printShown(const std::string& key, int record, const std::string& extra) const {
    // The extra text goes in raw before the closing braces, so it must bring its own leading
    // comma. The flush gets the line out before a test can kill the process.
    std::printf("{\"shown\":{\"key\":\"%s\",\"record\":%d%s}}\n", key.c_str(), record, extra.c_str());
    std::fflush(stdout);
}

void PlayWatch::trackPlay() {
    const PlaySession& session = play.Session();
    const PlayPhase phase = session.Phase();
    SettingManager& settings = SettingManager::Instance();
    // A play ends when the panel has gone (Idle) or a replay starts it afresh (a new countdown).
    const bool ended = phase != lastPhase && (phase == PlayPhase::Idle || phase == PlayPhase::Countdown);
    // This must come before the countdown block, which overwrites the course and its starting
    // record: a replay ends one play and starts the next in the same call.
    if (tracking && ended) {
        // One that never reached its time-up was quit: it records nothing.
        if (!timeUpReached) {
            const int now = settings.GetHighScore(course);
            if (now != recordAtStart && quitFault.empty())
                quitFault = "a quit changed the course record " + recordKey + " from " +
                            std::to_string(recordAtStart) + " to " + std::to_string(now);
        }
        tracking = false;
    }
    if (phase == PlayPhase::Countdown && phase != lastPhase) {
        tracking = true;
        course = play.GetCourseParam();
        recordKey = settings.CourseRecordKey(course);
        recordAtStart = settings.GetHighScore(course);
        timeUpReached = resultShown = clearedShown = false;
    }
    lastPhase = phase;
    if (!tracking) return;
    // Latched, because the end of the play is only noticed on a later frame, after the phase has
    // moved on.
    timeUpReached = timeUpReached || session.IsRecorded() || session.HasPlayEnded();
    const MonsterProgress& monster = session.Monster;
    if (!resultShown && phase == PlayPhase::Result && monster.IsClosable()) {
        resultShown = true;
        printShown(recordKey, settings.GetHighScore(course),
                   ",\"score\":" + std::to_string(monster.Score()) +
                       ",\"hatched\":" + (monster.HasEggHatched() ? "true" : "false"));
    }
    if (!clearedShown && IsCourseClearedDialogOpen()) {
        clearedShown = true;
        printShown(recordKey, settings.GetHighScore(course));
        printShown(settings.ActivePlayerKey() + "_" + ParamTable::GradeToKey(course.Grade),
                   settings.GetLastPlayedCourseIndexInGrade(course.Grade));
    }
}

std::string PlayWatch::AfterFrame(double dt) {
    trackPlay();
    if (!quitFault.empty()) return quitFault;
    const std::string rule = brokenRule();
    // The text identifies the fault and may include the phase, so a phase change restarts the
    // count. With frames of 0.25 s, a steady fault is returned on its sixth frame, when brokenFor
    // reaches 1.25.
    if (rule.empty() || rule != broken) {
        broken = rule;
        brokenFor = 0;
        return "";
    }
    brokenFor += dt;
    return brokenFor > GRACE_SECONDS ? broken : "";
}

}  // namespace hm
