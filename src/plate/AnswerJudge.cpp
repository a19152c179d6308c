/*
 * Keeps the two counters of a play, the streak and the wrong answers, and turns each judgement
 * into an outcome for the caller to show.
 */
#include "plate/AnswerJudge.h"

namespace hm {

bool AnswerJudge::IsCorrect(const std::string& typed, const std::string& expected) {
    return typed == expected;
}

std::string AnswerJudge::CorrectSound(int correctLevel) {
    if (correctLevel <= 0) return "";
    if (correctLevel >= 4) return "Correct4";
    return "Correct" + std::to_string(correctLevel);
}

void AnswerJudge::StartPlay() {
    streak = 1;
    wrongAnswers = 0;
}

// The outcome takes the streak before it is raised: the first finished question gives "Correct1"
// without a combo, the second "Correct2" with one. Earlier blanks of a question change neither
// counter.
CorrectOutcome AnswerJudge::OnCorrectAnswer(bool isLastBlank) {
    CorrectOutcome outcome;
    outcome.CircleAnimation = isLastBlank ? "AppearAndDisappear" : "AppearAndDisappearDummy";
    outcome.Sound = CorrectSound(streak);
    outcome.Streak = streak;
    outcome.ShowCombo = isLastBlank && streak > 1;
    outcome.QuestionFinished = isLastBlank;
    if (isLastBlank) {
        ++streak;
        wrongAnswers = 0;
    }
    return outcome;
}

WrongOutcome AnswerJudge::OnWrongAnswer() {
    streak = 1;
    ++wrongAnswers;
    WrongOutcome outcome;
    outcome.ShakeCompletionDelay = WRONG_SHAKE_DELAY;
    // Tested after the increment, so the 2nd and 4th misses ask and the 1st and 3rd don't.
    outcome.AskForHint = wrongAnswers % 2 == 0;
    return outcome;
}

}  // namespace hm
