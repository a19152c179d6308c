/*
 * Checks how typed answers are judged and what follows from a right or wrong one. Comparing texts
 * and choosing a sound need no judge object. The streak and the count of wrong answers live in the
 * judge, so those tests call StartPlay first and then depend on the exact order of their calls.
 */
#include <gtest/gtest.h>

#include "plate/AnswerJudge.h"

namespace hm {
namespace {

// Nothing is normalised as a number: 3.50 is wrong for 3.5, and a leading zero matters on either
// side.
TEST(AnswerJudge, ComparesTextsCharacterForCharacter) {
    struct Case {
        const char* Typed;
        const char* Expected;
        bool Correct;
    } cases[] = {
        {"12", "12", true},   {"012", "12", false},   {"1", "12", false}, {"1.", "12", false},
        {"3.5", "3.5", true}, {"3.50", "3.5", false}, {"07", "7", false}, {"7", "07", false},
        {"<", "<", true},     {">", "<", false},      {"", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " vs " + c.Expected);
        EXPECT_EQ(AnswerJudge::IsCorrect(c.Typed, c.Expected), c.Correct);
    }
}

TEST(AnswerJudge, CircleSoundsByStreakLevel) {
    // Levels below 1 have no sound, and levels above 4 keep the fourth one.
    const std::pair<int, const char*> cases[] = {{-1, ""},        {0, ""},         {1, "Correct1"},
                                                 {2, "Correct2"}, {3, "Correct3"}, {4, "Correct4"},
                                                 {9, "Correct4"}};
    for (const auto& [level, sound] : cases) EXPECT_EQ(AnswerJudge::CorrectSound(level), sound) << level;
}

TEST(AnswerJudge, EverySecondWrongAnswerSinceTheLastFinishedQuestionAsksForAHint) {
    AnswerJudge judge;
    judge.StartPlay();
    std::vector<bool> asked;
    for (int i = 0; i < 4; ++i) {
        const WrongOutcome wrong = judge.OnWrongAnswer();
        EXPECT_FLOAT_EQ(wrong.ShakeCompletionDelay, 1.0f);
        EXPECT_EQ(wrong.Sound, "Missed");
        asked.push_back(wrong.AskForHint);
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true}));

    // A right blank that does not finish the question keeps the count; finishing it resets it.
    judge.OnWrongAnswer();
    judge.OnCorrectAnswer(false);
    // The count stood at four, the wrong answer before the unfinished blank made it five, and this
    // one makes six, which is even and asks. After a finished question the next mistake is the
    // first again.
    EXPECT_TRUE(judge.OnWrongAnswer().AskForHint);
    judge.OnCorrectAnswer(true);
    EXPECT_FALSE(judge.OnWrongAnswer().AskForHint);
}

TEST(AnswerJudge, TheStreakGrowsPerFinishedQuestionAndRestartsOnAMistake) {
    AnswerJudge judge;
    judge.StartPlay();
    CorrectOutcome first = judge.OnCorrectAnswer(false);
    EXPECT_EQ(first.CircleAnimation, "AppearAndDisappearDummy");
    EXPECT_EQ(first.Sound, "Correct1");
    EXPECT_FALSE(first.QuestionFinished);
    CorrectOutcome finished = judge.OnCorrectAnswer(true);
    EXPECT_EQ(finished.CircleAnimation, "AppearAndDisappear");
    // The outcome carries the streak from before the growth: it reports 1 while the judge already
    // stands at 2.
    EXPECT_EQ(finished.Streak, 1);
    EXPECT_FALSE(finished.ShowCombo);
    EXPECT_EQ(judge.Streak(), 2);
    // The circle plays with the streak before it grows; the combo shows from a streak of two.
    CorrectOutcome second = judge.OnCorrectAnswer(true);
    EXPECT_EQ(second.Sound, "Correct2");
    EXPECT_TRUE(second.ShowCombo);
    judge.OnCorrectAnswer(true);
    judge.OnCorrectAnswer(true);
    // Three more finished questions took the streak from 2 to 5, and level 5 still plays the
    // fourth sound.
    EXPECT_EQ(judge.OnCorrectAnswer(false).Sound, "Correct4");
    judge.OnWrongAnswer();
    // A mistake puts the streak back to 1, not 0, so the next right answer has a sound.
    EXPECT_EQ(judge.Streak(), 1);
}

}  // namespace
}  // namespace hm
