#pragma once
// Judging typed answers and what follows from a judgement: the correct circle's sound and animation
// with the streak, and the shake and hint after a wrong answer. The play panel owns one per play.
#include <string>

namespace hm {

struct CorrectOutcome {
    std::string CircleAnimation;  // "AppearAndDisappear" on the last blank, else "AppearAndDisappearDummy"
    std::string Sound;            // "Correct1" … "Correct4"; "" for none
    int Streak = 1;               // the level the circle played with
    bool ShowCombo = false;       // last blank with a streak above 1: the combo message comes first
    bool QuestionFinished = false;
};

struct WrongOutcome {
    float ShakeCompletionDelay = 1.0f;
    std::string Sound = "Missed";
    bool AskForHint = false;  // every second wrong answer since the last finished question
};

class AnswerJudge final {
public:
    static constexpr float WRONG_SHAKE_DELAY = 1.0f;

    // Exactly when the two texts are equal character for character: nothing is read as a number,
    // so "012" is not 12 and "3.50" is not 3.5.
    static bool IsCorrect(const std::string& typed, const std::string& expected);
    // The circle's sound for a streak level: 1 to 3 by level, 4 and above share "Correct4".
    static std::string CorrectSound(int correctLevel);

    void StartPlay();
    CorrectOutcome OnCorrectAnswer(bool isLastBlank);
    WrongOutcome OnWrongAnswer();

    int Streak() const { return streak; }
    int WrongAnswers() const { return wrongAnswers; }

private:
    int streak = 1;
    int wrongAnswers = 0;
};

}  // namespace hm
