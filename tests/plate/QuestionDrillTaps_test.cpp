// Every question type answered the way a child answers it: taps on the keypad keys where they are
// drawn, delivered as pointer events by the headless runner. Each blank must be judged right and
// revealed, the question must report its last blank, and wrong taps must shake the plate and, on
// every second miss, open the hint.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/HintMessage.h"
#include "plate/QuestionDrill.h"
#include "plate/QuestionPlate.h"
#include "plate/QuestionPlateModel.h"
#include "platform/headless/HeadlessRunner.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionLoader.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

constexpr double TAP_GAP = 0.12;
constexpr double GIVE_UP = 40.0;

QuestionEntry firstQuestionOf(const std::string& type, uint64_t seed) {
    Random random(seed);
    QuestionLoader loader(random);
    CourseParam course;
    course.CourseEntry.Types.push_back({type});
    loader.LoadSingleQuestionList(course);
    return loader.ActiveEntries.front();
}

struct DrillRig {
    explicit DrillRig(const QuestionEntry& entry)
        : random(7),
          runner(HeadlessRunner::Create(270, 480, HeadlessRunner::DEFAULT_DT, HeadlessRunner::Output::None)) {
        if (!runner) return;
        drill = &engine.Root().AddChild<QuestionDrill>(random);
        engine.Update(0);
        drill->Start(entry);
        drill->OnQuestionFinished.Connect(*drill, [this] { ++finishedReports; });
    }
    // Runs until the drill waits for an answer (true) or the question is over / time runs out.
    bool runUntilAwaiting() {
        const double until = runner->Time() + GIVE_UP;
        while (!drill->IsAwaitingAnswer() && !drill->IsFinished() && runner->Time() < until)
            runner->RunEngine(engine, runner->Time() + 0.1);
        return drill->IsAwaitingAnswer();
    }
    void tapAll(const std::vector<Vec2>& points) {
        double at = runner->Time() + TAP_GAP;
        for (Vec2 p : points) {
            runner->Schedule(HeadlessRunner::Tap(at, p, 0.05));
            at += TAP_GAP;
        }
        runner->RunEngine(engine, at + runner->Dt());
    }
    void runFor(double seconds) { runner->RunEngine(engine, runner->Time() + seconds); }

    Engine engine{1080, 1920};
    Random random;
    std::unique_ptr<HeadlessRunner> runner;
    QuestionDrill* drill = nullptr;
    int finishedReports = 0;
};

std::vector<std::string> everyType() {
    std::vector<std::string> names;
    for (const QuestionTypeToFormatEntry& type : QuestionFormatTables::LoadTypeTable()->Entries)
        names.push_back(type.QuestionType);
    return names;
}

// One test per type, so the types spread over the cores and a failure names its type.
class EveryQuestionType : public testing::TestWithParam<std::string> {};

TEST_P(EveryQuestionType, IsAnsweredBlankByBlankOnItsKeypad) {
    LogCapture log;
    const QuestionEntry entry = firstQuestionOf(GetParam(), 11);
    DrillRig rig(entry);
    ASSERT_TRUE(rig.runner);
    QuestionPlate& plate = *rig.drill->Plate();
    const QuestionPlateModel& model = plate.Model();
    const size_t blanks = plate.QuestionBlanks.size();
    ASSERT_GT(blanks, 0u);
    std::vector<std::string> answeredKeys;
    while (rig.runUntilAwaiting()) {
        const std::string key = plate.GetCurrentBlankKey();
        const std::string answer = plate.GetCurrentBlankCorrectAnswer();
        const int element = model.CurrentBlankElement();
        const std::vector<Vec2> taps = rig.drill->KeyPointsFor(answer);
        ASSERT_FALSE(taps.empty()) << "no keys for " << answer;
        const size_t before = rig.drill->Judgements.size();
        rig.tapAll(taps);
        ASSERT_EQ(rig.drill->Judgements.size(), before + 1) << key << ": the taps handed over no answer";
        const QuestionDrill::Judgement& judged = rig.drill->Judgements.back();
        EXPECT_EQ(judged.BlankKey, key);
        EXPECT_EQ(judged.Typed, answer);
        ASSERT_TRUE(judged.Correct) << key;
        answeredKeys.push_back(key);
        // Reveals follow the energy balls; give them their flight.
        rig.runFor(0.6);
        EXPECT_TRUE(model.HasRevealedText(element)) << key << " not revealed";
        ASSERT_LE(answeredKeys.size(), blanks);
    }
    rig.runFor(0.5);
    EXPECT_EQ(answeredKeys.size(), blanks);
    EXPECT_TRUE(rig.drill->IsFinished());
    EXPECT_EQ(rig.finishedReports, 1);
    EXPECT_EQ(rig.drill->WrongAnswers(), 0);
    EXPECT_EQ(answeredKeys.back(), model.Layout().LastQuestionBlankKey);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(QuestionDrillTaps, EveryQuestionType, testing::ValuesIn(everyType()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A wrong key on a column subtraction: the plate shakes, "Missed" sounds, the keypad is locked until
// the shake is over; the second miss opens the hint; then the right key still answers the blank.
TEST(QuestionDrillTaps, WrongAnswersShakeAndTheSecondOpensTheHint) {
    const QuestionEntry entry = firstQuestionOf("Column3DigitMinus3DigitWCarryDown", 5);
    DrillRig rig(entry);
    ASSERT_TRUE(rig.runner);
    SoundEffectManager& sounds = SoundEffectManager::Instance();
    sounds.ResetCounts();
    QuestionPlate& plate = *rig.drill->Plate();
    ASSERT_TRUE(plate.IsHintAvailable());
    ASSERT_TRUE(rig.runUntilAwaiting());
    const std::string key = plate.GetCurrentBlankKey();
    const std::string answer = plate.GetCurrentBlankCorrectAnswer();
    const std::string wrong = answer == "1" ? "2" : "1";
    auto hintBalloons = [&plate] {
        int n = 0;
        for (const auto& child : plate.Children()) n += dynamic_cast<const HintMessage*>(child.get()) ? 1 : 0;
        return n;
    };

    rig.tapAll(rig.drill->KeyPointsFor(wrong));
    ASSERT_EQ(rig.drill->Judgements.size(), 1u);
    EXPECT_FALSE(rig.drill->Judgements[0].Correct);
    EXPECT_EQ(plate.GetAnimator().CurrentState(), "Shake");
    EXPECT_EQ(sounds.PlayCount(SoundEffect::Missed), 1);
    EXPECT_EQ(hintBalloons(), 0);
    // Locked while shaking: a tap now is not judged.
    rig.tapAll(rig.drill->KeyPointsFor(answer));
    EXPECT_EQ(rig.drill->Judgements.size(), 1u);

    ASSERT_TRUE(rig.runUntilAwaiting());
    EXPECT_EQ(plate.GetCurrentBlankKey(), key);
    rig.tapAll(rig.drill->KeyPointsFor(wrong));
    EXPECT_EQ(sounds.PlayCount(SoundEffect::Missed), 2);
    EXPECT_EQ(hintBalloons(), 1);

    ASSERT_TRUE(rig.runUntilAwaiting());
    rig.tapAll(rig.drill->KeyPointsFor(answer));
    ASSERT_EQ(rig.drill->Judgements.size(), 3u);
    EXPECT_TRUE(rig.drill->Judgements[2].Correct);
    EXPECT_EQ(sounds.PlayCount(SoundEffect::Click1), 3);    // the tap on a locked key made no click
    EXPECT_EQ(sounds.PlayCount(SoundEffect::Correct1), 1);  // the streak restarted with the misses
    EXPECT_EQ(rig.drill->WrongAnswers(), 2);
}

// Typing on the multi-digit pad: a wrong first digit is taken back with backspace, and Enter hands
// over a shorter answer, which is judged wrong as text.
TEST(QuestionDrillTaps, BackspaceAndEnterOnTheMultiDigitPad) {
    QuestionEntry entry = firstQuestionOf("2DigitTimes1Digit", 3);
    ASSERT_EQ(entry.AnswerInputType, "TEN_KEY_MULTI_DIGIT");
    DrillRig rig(entry);
    ASSERT_TRUE(rig.runner);
    ASSERT_TRUE(rig.runUntilAwaiting());
    QuestionPlate& plate = *rig.drill->Plate();
    const std::string answer = plate.GetCurrentBlankCorrectAnswer();
    ASSERT_GE(answer.size(), 2u);
    AnswerInputGroup& group = *rig.drill->Group();
    const Vec2 backspace = group.BackspaceButton->CanvasBounds().Center();
    const std::string wrongDigit = answer[0] == '9' ? "8" : "9";
    rig.tapAll(rig.drill->KeyPointsFor(wrongDigit));
    EXPECT_EQ(group.Keypad().InputAnswer(), wrongDigit);
    EXPECT_EQ(plate.GetAnswerInputTextOfCurrentBlank()->GetText(), wrongDigit);
    rig.tapAll({backspace});
    EXPECT_EQ(group.Keypad().InputAnswer(), "");
    EXPECT_TRUE(rig.drill->Judgements.empty());
    // The first digit and Enter: too short, handed over and judged wrong.
    rig.tapAll(rig.drill->KeyPointsFor(answer.substr(0, 1)));
    rig.tapAll({*rig.drill->EnterKeyPoint()});
    ASSERT_EQ(rig.drill->Judgements.size(), 1u);
    EXPECT_EQ(rig.drill->Judgements[0].Typed, answer.substr(0, 1));
    EXPECT_FALSE(rig.drill->Judgements[0].Correct);
    ASSERT_TRUE(rig.runUntilAwaiting());
    EXPECT_EQ(group.Keypad().InputAnswer(), "");
    rig.tapAll(rig.drill->KeyPointsFor(answer));
    ASSERT_EQ(rig.drill->Judgements.size(), 2u);
    EXPECT_TRUE(rig.drill->Judgements[1].Correct);
}

}  // namespace
}  // namespace hm
