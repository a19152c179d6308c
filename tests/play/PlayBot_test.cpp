/*
 * Lets a bot answer questions on a panel inside an engine, once for each listed decimal type. The
 * bot and the panel draw from one seeded random source, so a change in the order of draws changes
 * the run. Time moves by hand in thirtieths of a second, first the bot and then the engine. A run
 * ends after three answered questions and one miss, or after 60 simulated seconds, which then
 * fails the checks.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "monsters/MonsterManager.h"
#include "play/PlayBot.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

class PlayBotTypes : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        // Set after the reset, which would otherwise clear it again.
        ParamTable::Instance().SkipCountDown = true;
    }
    void TearDown() override { ParamTable::Instance().ResetOverrides(); }
};

// Decimal answers need their point key, which the pad enables only after a digit: a bot that planned
// every tap up front found it disabled, tapped half an answer and then waited for ever.
TEST_P(PlayBotTypes, AnswersRightAndWrongAndNeverGetsStuck) {
    Engine engine;
    Random random(5);
    MemoryPlayRecordStore store;
    CourseParam course;
    course.CourseEntry.Types.push_back({GetParam()});
    course.CourseEntry.Monster = "SLIME";
    course.CourseEntry.PlayTime = 60;
    QuestionPanel& panel = engine.Root().AddChild<QuestionPanel>(random, store);
    panel.SetCourseParam(course);
    panel.Show();
    PlayBot bot(engine, panel, random, 0.6, 0.1);
    const float dt = 1.0f / 30.0f;
    for (double t = 0;
         t < 60 && (panel.Session().QuestionsAnswered() < 3 || panel.Session().WrongAnswers() < 1); t += dt) {
        bot.Step(dt);
        engine.Tick(dt);
    }
    EXPECT_GE(panel.Session().QuestionsAnswered(), 3);
    EXPECT_GE(panel.Session().WrongAnswers(), 1) << "a wrong answer must be typeable too";
    // Reaching the counts is not enough, because a bot could give up on answers and still get
    // there.
    EXPECT_EQ(bot.AnswersAbandoned(), 0);
    EXPECT_EQ(bot.WrongAnswersGiven(), panel.Session().WrongAnswers());
}

INSTANTIATE_TEST_SUITE_P(Decimals, PlayBotTypes,
                         ::testing::Values("DecimalFractionAdditionWoCarry", "DecimalFractionAdditionWCarry",
                                           "DecimalFractionSubtractionWoCarry",
                                           "DecimalFractionSubtractionWCarry",
                                           "IntegerAndDecimalFractionAddition",
                                           "IntegerAndDecimalFractionSubtraction"));

}  // namespace
}  // namespace hm
