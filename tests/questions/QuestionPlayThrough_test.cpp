// Every shipped layout answered blank by blank on the plate model with generated numbers: each
// blank is reached and revealed by its energy balls, and exactly the carry and borrow marks that
// matter are drawn, with the digits they replace struck through.
#include <gtest/gtest.h>

#include <deque>

#include "core/Log.h"
#include "plate/QuestionPlateModel.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionLoader.h"

namespace hm {
namespace {

// The loader makes longer lists, of which only the first 25 entries are played. The value must not
// exceed the list length, as the entries are indexed without a check.
constexpr int QUESTIONS_PER_TYPE = 25;

// Lets every launched ball arrive, including the balls that arrivals launch in turn.
void landBalls(QuestionPlateModel& model, const std::vector<PlateEvent>& events) {
    // Balls land in the order they were launched. One that is launched by an arrival goes to the
    // back of the queue, and the loop ends once no arrival launches another.
    std::deque<int> flying;
    for (const PlateEvent& e : events)
        if (e.Kind == PlateEventKind::LaunchBall) flying.push_back(e.BallId);
    while (!flying.empty()) {
        const int id = flying.front();
        flying.pop_front();
        for (const PlateEvent& e : model.OnBallArrived(id))
            if (e.Kind == PlateEventKind::LaunchBall) flying.push_back(e.BallId);
    }
}

// Answers every blank of the question correctly; the number of blanks answered.
int answerAll(QuestionPlateModel& model) {
    model.OnAppearCompleted();
    int answered = 0;
    // The limit stops a model that never runs out of blanks. The count returned then differs from
    // the number of blanks, and the caller's assertion fails instead of the test hanging.
    while (model.HasCurrentBlank() && answered < 100) {
        landBalls(model, model.TriggerCurrentBlank());
        ++answered;
        // The last blank ends the loop here, so the model is not asked to move past it.
        if (model.IsCurrentBlankTheLast()) break;
        model.ProceedToNextBlank();
    }
    return answered;
}

// The pointer refers into the entry's own list and is valid only as long as that list is
// unchanged. It is null when no format has the name.
const CarryFormat* carryFormatOf(const QuestionEntry& entry, const std::string& name) {
    for (const CarryFormat& c : entry.CarryFormats)
        if (c.Name == name) return &c;
    return nullptr;
}

// A failed ASSERT leaves only this function and not the test that called it, so the caller has to
// check for a fatal failure itself.
void checkQuestion(const QuestionEntry& entry, const std::string& where) {
    LogCapture log;
    QuestionPlateModel model(entry, PlateLayout::Build(entry, 1000, 1000));
    const PlateLayout& layout = model.Layout();
    const int answered = answerAll(model);
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(log.Errors().empty()) << where << ": " << log.Errors().front();
    ASSERT_EQ(answered, static_cast<int>(layout.QuestionBlanks.size())) << where;
    ASSERT_EQ(model.BallsInFlight(), 0) << where;
    // The text must have been revealed by the balls that arrived; being the current blank at some
    // point is not enough.
    for (const auto& [key, element] : layout.QuestionBlanks)
        ASSERT_TRUE(model.HasRevealedText(element)) << where << ": " << key << " never revealed";
    for (const auto& [name, element] : layout.Carries) {
        const CarryFormat* format = carryFormatOf(entry, name);
        ASSERT_NE(format, nullptr) << where;
        const std::string& value = entry.QuestionParams.at(name);
        // A mark that replaces no digit is a plain carry, and a carry of 0 must stay undrawn.
        if (format->Replace.empty()) {
            ASSERT_EQ(model.HasAlreadyTriggered(element), value != "0")
                << where << ": " << name << " = " << value;
        } else {
            const int replaced = layout.FindByKey(format->Replace);
            ASSERT_GE(replaced, 0) << where << ": " << format->Replace;
            // A mark that replaces a digit is drawn only if it changes it, and the digit is struck
            // through in the same case. In 305 - 127 a tens digit of 0 becomes 9, so both happen;
            // a ones digit that stays 5 gets neither.
            const bool differs = value != entry.QuestionParams.at(format->Replace);
            ASSERT_EQ(model.HasAlreadyTriggered(element), differs) << where << ": " << name << " = " << value;
            ASSERT_EQ(model.IsStruckThrough(replaced), differs) << where << ": " << format->Replace;
        }
    }
}

TEST(QuestionPlayThrough, EveryTypeRevealsEveryBlankAndDrawsTheCarriesThatMatter) {
    const auto types = QuestionFormatTables::LoadTypeTable();
    Random random(33);
    QuestionLoader loader(random);
    for (const QuestionTypeToFormatEntry& type : types->Entries) {
        CourseParam course;
        course.CourseEntry.Types.push_back({type.QuestionType});
        loader.LoadSingleQuestionList(course);
        for (int q = 0; q < QUESTIONS_PER_TYPE; ++q) {
            checkQuestion(loader.ActiveEntries[static_cast<size_t>(q)], type.QuestionType);
            if (HasFatalFailure()) return;  // one broken question says enough
        }
    }
}

TEST(QuestionPlayThrough, BorrowThroughZeroStrikesBothDigitsBeforeTheOnesAreAnswered) {
    // 305 - 127: the ones borrow from the tens, which are 0 and borrow from the hundreds in turn.
    const auto formats = QuestionFormatTables::LoadFormatTable();
    QuestionEntry entry;
    // The assignment copies the layout, so the numbers set below do not touch the table. If the
    // name is not found, the entry keeps its empty name and the assertion after the loop stops the
    // test.
    for (const QuestionEntry& e : formats->Entries)
        if (e.FormatName == "Column_Sub_3Minus3") entry = e;
    ASSERT_EQ(entry.FormatName, "Column_Sub_3Minus3");
    // Digits are numbered from the ones: IN1 to IN3 are 305, IN4 to IN6 are 127 and OUT1 to OUT3
    // are 178. After borrowing, the hundreds drop from 3 to 2 and the tens from 10 to 9, which
    // gives 15 - 7 = 8, 9 - 2 = 7 and 2 - 1 = 1.
    entry.QuestionParams = {{"IN1", "5"},  {"IN2", "0"},    {"IN3", "3"},    {"IN4", "7"},
                            {"IN5", "2"},  {"IN6", "1"},    {"OUT1", "8"},   {"OUT2", "7"},
                            {"OUT3", "1"}, {"CARRY1", "5"}, {"CARRY2", "9"}, {"CARRY3", "2"}};
    QuestionPlateModel model(entry, PlateLayout::Build(entry, 1000, 1000));
    const PlateLayout& layout = model.Layout();
    model.OnAppearCompleted();
    // Just this one blank is answered, so all marks expected below have to come from the ones
    // alone.
    landBalls(model, model.TriggerCurrentBlank());  // the ones
    EXPECT_TRUE(model.IsStruckThrough(layout.FindByKey("IN2")));
    EXPECT_TRUE(model.IsStruckThrough(layout.FindByKey("IN3")));
    EXPECT_TRUE(model.IsVisible(layout.Carries.at("CARRY2")));
    EXPECT_TRUE(model.IsVisible(layout.Carries.at("CARRY3")));
    // The ones receive the borrow but keep their written digit 5, so there is nothing to replace
    // or strike.
    EXPECT_FALSE(model.IsVisible(layout.Carries.at("CARRY1")));
    EXPECT_FALSE(model.IsStruckThrough(layout.FindByKey("IN1")));
}

TEST(QuestionPlayThrough, TwoDigitMultiplicationShowsEachRowWhenItsTurnComes) {
    // 23 x 45: 115, 92 shifted, 1035.
    const auto formats = QuestionFormatTables::LoadFormatTable();
    QuestionEntry entry;
    for (const QuestionEntry& e : formats->Entries)
        if (e.FormatName == "Column_Mul_2By2") entry = e;
    ASSERT_EQ(entry.FormatName, "Column_Mul_2By2");
    // Again the ones come first: 23 and 45, then the rows 115, 092 and 1035. For the first row 3 x
    // 5 = 15 carries 1 and 2 x 5 + 1 = 11 carries 1; for the second 3 x 4 = 12 carries 1 and 2 x 4
    // + 1 = 9 carries 0. In the sum only 1 + 9 = 10 carries.
    entry.QuestionParams = {{"IN1", "3"},    {"IN2", "2"},    {"IN3", "5"},    {"IN4", "4"},
                            {"OUT1", "5"},   {"OUT2", "1"},   {"OUT3", "1"},   {"OUT4", "2"},
                            {"OUT5", "9"},   {"OUT6", "0"},   {"OUT7", "5"},   {"OUT8", "3"},
                            {"OUT9", "0"},   {"OUT10", "1"},  {"CARRY1", "1"}, {"CARRY2", "1"},
                            {"CARRY3", "1"}, {"CARRY4", "0"}, {"CARRY5", "0"}, {"CARRY6", "1"}};
    QuestionPlateModel model(entry, PlateLayout::Build(entry, 1000, 1000));
    const PlateLayout& layout = model.Layout();
    // One blank stands for its whole row, the first to be asked in each.
    const int secondRow = layout.QuestionBlanks.at("OUT4");
    const int sumRow = layout.QuestionBlanks.at("OUT7");
    EXPECT_EQ(layout.QuestionBlanks.count("OUT6"), 0u);  // the leading 0 of 092 is not asked
    model.OnAppearCompleted();
    // The check comes before each answer, so the second row must still be hidden while OUT3, the
    // last blank of the first row, is open.
    for (int blank = 1; blank <= 3; ++blank) {
        EXPECT_FALSE(model.IsVisible(secondRow)) << "before OUT" << blank;
        landBalls(model, model.TriggerCurrentBlank());
        model.ProceedToNextBlank();
    }
    EXPECT_EQ(model.GetCurrentBlankKey(), "OUT4");
    EXPECT_TRUE(model.IsVisible(secondRow));
    // The sum waits for its own turn and does not appear together with the second row.
    EXPECT_FALSE(model.IsVisible(sumRow));
    EXPECT_FALSE(model.IsVisible(layout.Carries.at("CARRY1")));  // the first row's carries are done
    // Two answers finish the second row, because OUT6 is no blank and OUT5 is followed directly by
    // OUT7.
    for (int blank = 4; blank <= 5; ++blank) {
        landBalls(model, model.TriggerCurrentBlank());
        model.ProceedToNextBlank();
    }
    EXPECT_EQ(model.GetCurrentBlankKey(), "OUT7");
    EXPECT_TRUE(model.IsVisible(sumRow));
    // The second row's carries leave when the sum begins, just as the first row's did before.
    EXPECT_FALSE(model.IsVisible(layout.Carries.at("CARRY3")));
}

}  // namespace
}  // namespace hm
