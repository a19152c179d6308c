/*
 * Drives the plate's model without any views: a test builds a QuestionEntry from rows of bracketed
 * keys and a map of texts, wraps it in Plate, calls the model and compares the PlateEvents it
 * returns. Events name elements by layout index, so expected keys are looked up through
 * Plate::Element. Triggering a blank only launches balls; the reveal, and any carry shot from the
 * blank, come when a ball's id is handed back through OnBallArrived. Links, formats and options go
 * into the entry before the Plate is made, because its layout is built at that point. Blanks,
 * carry marks and hints all keep state between calls, so the order of calls in a test matters.
 */
#include <gtest/gtest.h>

#include "plate/PlateFixtures.h"

namespace hm {
namespace {

using test::Kinds;
using test::MakeEntry;
using K = PlateEventKind;

// The model with its layout, built the way the plate builds it.
struct Plate {
    // The entry is used twice, once for the layout and once for the model, so both must see the
    // same finished data.
    explicit Plate(const QuestionEntry& entry) : model(entry, test::Build(entry)) {}
    int Element(const std::string& key) const { return model.Layout().FindByKey(key); }
    QuestionPlateModel model;
};

// [SECTION] Blanks in order

TEST(BlankOrder, ASkippedBlankIsPassedOverAndTheHighestMadeIsLast) {
    // The row reads highest place first while the OUT numbers count up from the ones, so play goes
    // from right to left. OUT2 is skipped because its option has the third field set and its
    // answer is "0".
    QuestionEntry entry = MakeEntry({"[OUT3][OUT2][OUT1]"}, {{"OUT1", "4"}, {"OUT2", "0"}, {"OUT3", "1"}}, 3);
    entry.FormatOptions = {{"OUT2", false, true, ""}};
    Plate plate(entry);
    QuestionPlateModel& m = plate.model;

    EXPECT_EQ(m.GetCurrentBlankKey(), "OUT1");
    EXPECT_EQ(m.GetCurrentBlankCorrectAnswer(), "4");
    EXPECT_FALSE(m.IsCurrentBlankTheLast());
    // Indices follow the OUT number, not the count of blanks made: a skipped OUT2 leaves -1 at
    // index 1 and OUT3 stays at index 2.
    EXPECT_EQ(m.GetQuestionBlankFromIndex(1), -1);
    // The first blank is emphasised by the call that reports the end of the appearance, not by
    // building the model.
    EXPECT_EQ(Kinds(m.OnAppearCompleted()), (std::vector<K>{K::StartEmphasizing}));

    const std::vector<PlateEvent> next = m.ProceedToNextBlank();
    ASSERT_EQ(Kinds(next), (std::vector<K>{K::StartEmphasizing}));
    EXPECT_EQ(next[0].Element, plate.Element("OUT3"));
    EXPECT_EQ(m.GetCurrentBlankKey(), "OUT3");
    EXPECT_EQ(m.CurrentBlankIndex(), 2);
    EXPECT_TRUE(m.IsCurrentBlankTheLast());
    // At the last blank there is nowhere further to go.
    EXPECT_TRUE(m.ProceedToNextBlank().empty());
    EXPECT_EQ(m.GetCurrentBlankKey(), "OUT3");
}

TEST(BlankOrder, WhenTheHighestBlankIsSkippedTheOneBelowIsLast) {
    // DEFAULT covers the blanks without an option of their own, yet only an answer of "0" is
    // skipped: 9 and 3 keep their blanks, and OUT2 becomes the last.
    QuestionEntry entry = MakeEntry({"[OUT3][OUT2][OUT1]"}, {{"OUT1", "9"}, {"OUT2", "3"}, {"OUT3", "0"}}, 3);
    entry.FormatOptions = {{"DEFAULT", false, true, ""}};
    Plate plate(entry);
    plate.model.ProceedToNextBlank();
    EXPECT_EQ(plate.model.GetCurrentBlankKey(), "OUT2");
    EXPECT_TRUE(plate.model.IsCurrentBlankTheLast());
}

TEST(BlankOrder, AQuestionWhoseFirstBlankWasSkippedStartsOnTheFirstMade) {
    QuestionEntry entry = MakeEntry({"[OUT2][OUT1]"}, {{"OUT1", "0"}, {"OUT2", "5"}}, 2);
    entry.FormatOptions = {{"DEFAULT", false, true, ""}};
    // No move is made here, so the model has to find its starting blank while it is being built.
    // OUT1 is skipped, which makes OUT2 at index 1 both first and last.
    Plate plate(entry);
    EXPECT_EQ(plate.model.GetCurrentBlankKey(), "OUT2");
    EXPECT_EQ(plate.model.CurrentBlankIndex(), 1);
    EXPECT_TRUE(plate.model.IsCurrentBlankTheLast());
}

TEST(TimingLinks, ElementsAndShapesLinkedToOut2FollowTheCurrentBlank) {
    QuestionEntry entry = MakeEntry(
        {"[IN1][IN2]", "[OUT1][OUT2][OUT3][OUT4]"},
        {{"IN1", "6"}, {"IN2", "7"}, {"OUT1", "1"}, {"OUT2", "2"}, {"OUT3", "3"}, {"OUT4", "4"}}, 4);
    // With n the number of the linked blank and k that of the current one, an appear link acts
    // once n < k and a disappear link once n <= k. All the links here have n = 2, so IN2 goes at k
    // = 2 while IN1 and Rule wait for k = 3.
    entry.AppearTimingLinks = {{"IN1", "OUT2"}, {"Rule", "OUT2"}};
    entry.DisappearTimingLinks = {{"IN2", "OUT2"}};
    entry.ShapeFormats = {{"Rule", "line", 0, 1, 4, 1, 0.05f}};
    Plate plate(entry);
    QuestionPlateModel& m = plate.model;
    const int in1 = plate.Element("IN1");
    const int in2 = plate.Element("IN2");
    // A shape with an appear link is held back from the shapes drawn at the start, just as IN1
    // starts hidden.
    EXPECT_TRUE(m.Layout().InitialShapes.empty());
    EXPECT_FALSE(m.IsVisible(in1));

    // OUT2 current: the disappear link fires (n <= k), the appear link not yet (n < k).
    std::vector<PlateEvent> events = m.ProceedToNextBlank();
    ASSERT_EQ(Kinds(events), (std::vector<K>{K::HideElement, K::StartEmphasizing}));
    EXPECT_EQ(events[0].Element, in2);
    EXPECT_FALSE(m.IsVisible(in1));

    events = m.ProceedToNextBlank();  // OUT3
    ASSERT_EQ(Kinds(events), (std::vector<K>{K::ShowElement, K::DrawLine, K::StartEmphasizing}));
    EXPECT_EQ(events[0].Element, in1);
    EXPECT_EQ(events[1].Line.Key, "Rule");
    EXPECT_FLOAT_EQ(events[1].Duration, 0.5f);
    EXPECT_TRUE(m.IsVisible(in1));

    // Each later move draws the linked line again; elements already shown or hidden stay so.
    events = m.ProceedToNextBlank();  // OUT4
    EXPECT_EQ(Kinds(events), (std::vector<K>{K::DrawLine, K::StartEmphasizing}));
}

// [SECTION] Correct-answer effects

TEST(ShootingIntoBlanks, BallsAlternateTheirTurnAndTheFirstArrivalReveals) {
    QuestionEntry entry = MakeEntry({"[IN1][PL][IN2][PL][IN3][EQ][OUT1]"},
                                    {{"IN1", "1"}, {"IN2", "2"}, {"IN3", "3"}, {"OUT1", "6"}}, 7);
    // The fields are the blank, a mark to trigger beforehand, the element that shoots, and a mark
    // the blank shoots to in turn. Of the five links only three give a ball: OUT2 is not the
    // current blank and IN9 is not on the plate.
    entry.TriggerLinks = {{"OUT1", "", "IN1", ""},
                          {"OUT1", "", "IN2", ""},
                          {"OUT1", "", "IN3", ""},
                          {"OUT2", "", "IN1", ""},
                          {"OUT1", "", "IN9", ""}};
    Plate plate(entry);
    QuestionPlateModel& m = plate.model;
    const int blank = plate.Element("OUT1");

    const std::vector<PlateEvent> events = m.TriggerCurrentBlank();
    ASSERT_EQ(Kinds(events), (std::vector<K>{K::ShrinkAndSwell, K::LaunchBall, K::ShrinkAndSwell,
                                             K::LaunchBall, K::ShrinkAndSwell, K::LaunchBall}));
    const char* sources[] = {"IN1", "IN2", "IN3"};
    // Events come in pairs, the swell of the source at 2i and its ball at 2i + 1, so IN2 has
    // events 2 and 3. Turns alternate by ball: clockwise for 0 and 2, the other way for 1.
    for (int i = 0; i < 3; ++i) {
        const PlateEvent& ball = events[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ(events[static_cast<size_t>(2 * i)].Element, plate.Element(sources[i]));
        EXPECT_EQ(ball.Element, plate.Element(sources[i]));
        EXPECT_EQ(ball.Target, blank);
        EXPECT_EQ(ball.Clockwise, i % 2 == 0);
        EXPECT_FLOAT_EQ(ball.Duration, 0.2f);
        EXPECT_FLOAT_EQ(ball.CenterDistanceRatio, 0.5f);
    }
    EXPECT_EQ(m.BallsInFlight(), 3);
    EXPECT_FALSE(m.HasRevealedText(blank));

    // Event 3 is the second ball launched. Landing it first shows that the reveal belongs to
    // whichever ball arrives first, not to the first one launched.
    EXPECT_EQ(Kinds(m.OnBallArrived(events[3].BallId)), (std::vector<K>{K::RevealBlank}));
    EXPECT_TRUE(m.HasRevealedText(blank));
    EXPECT_TRUE(m.OnBallArrived(events[1].BallId).empty());
    EXPECT_TRUE(m.OnBallArrived(events[5].BallId).empty());
    EXPECT_TRUE(m.OnBallArrived(events[5].BallId).empty());  // an unknown ball changes nothing
    // Landing the same ball twice must not lower the count twice, or it would end below zero.
    EXPECT_EQ(m.BallsInFlight(), 0);
}

TEST(ShootingIntoBlanks, ACarryOfZeroSendsNoBall) {
    for (const char* carry : {"0", "1"}) {
        SCOPED_TRACE(carry);
        QuestionEntry entry = MakeEntry({"[IN2][IN1]", "[IN4][IN3]", "[OUT2][OUT1]"},
                                        {{"IN1", "4"},
                                         {"IN2", "1"},
                                         {"IN3", "3"},
                                         {"IN4", "2"},
                                         {"OUT1", "7"},
                                         {"OUT2", "3"},
                                         {"CARRY1", carry}},
                                        2);
        entry.CarryFormats = {{"CARRY1", "", "", 0, 0, 0, 0, 0.5f}};
        entry.TriggerLinks = {{"OUT2", "", "CARRY1", ""}, {"OUT2", "", "IN2", ""}, {"OUT2", "", "IN4", ""}};
        Plate plate(entry);
        // The links hang on OUT2, so the model has to leave OUT1 before triggering.
        plate.model.ProceedToNextBlank();
        // Only the balls' sources are kept, since the swells between them carry no extra
        // information here. Their order follows TriggerLinks.
        std::vector<int> sources;
        for (const PlateEvent& e : plate.model.TriggerCurrentBlank()) {
            if (e.Kind == K::LaunchBall) sources.push_back(e.Element);
        }
        std::vector<int> expected{plate.Element("IN2"), plate.Element("IN4")};
        // CARRY1 is the first link, so with "1" the sources are CARRY1, IN2, IN4; with "0" its
        // link gives no ball and IN2, IN4 remain.
        if (std::string(carry) == "1") expected.insert(expected.begin(), plate.Element("CARRY1"));
        EXPECT_EQ(sources, expected);
    }
}

TEST(ShootingIntoBlanks, ABlankNothingShootsIntoStaysUnrevealed) {
    // Without TriggerLinks no ball is launched, so no arrival can reveal the answer. Triggering
    // the blank does not reveal it by itself.
    const QuestionEntry entry = MakeEntry({"[IN1][OUT1]"}, {{"IN1", "1"}, {"OUT1", "1"}}, 2);
    Plate plate(entry);
    EXPECT_TRUE(plate.model.TriggerCurrentBlank().empty());
    EXPECT_FALSE(plate.model.HasRevealedText(plate.Element("OUT1")));
}

// One carry mark and the digit it may replace, with whether the blank should shoot the mark.
struct ShootToCase {
    const char* Name;
    const char* Carry;
    const char* Replace;  // "" or the IN key the mark replaces
    // The text of IN2 in each case, even where Replace is empty and the mark has nothing to do
    // with it.
    const char* Replaced;
    bool Shot;
};

class ShootingIntoCarries : public ::testing::TestWithParam<ShootToCase> {};

TEST_P(ShootingIntoCarries, MarksThatChangeNothingAreNotShot) {
    const ShootToCase& c = GetParam();
    QuestionEntry entry = MakeEntry(
        {"[IN2][IN1]", "[IN3]", "[OUT2][OUT1]"},
        {{"IN1", "8"}, {"IN2", c.Replaced}, {"IN3", "5"}, {"OUT1", "3"}, {"OUT2", "2"}, {"CARRY1", c.Carry}},
        2);
    entry.CarryFormats = {{"CARRY1", c.Replace, "", 0, 0, 0, 0, 0.5f}};
    // The fourth field of the first link names the mark to be shot out of OUT1 once a ball has
    // reached it. The second link adds an ordinary ball, which stays in flight throughout.
    entry.TriggerLinks = {{"OUT1", "", "IN1", "CARRY1"}, {"OUT1", "", "IN3", ""}};
    Plate plate(entry);
    QuestionPlateModel& m = plate.model;
    const int mark = plate.Element("CARRY1");
    const int blank = plate.Element("OUT1");

    const std::vector<PlateEvent> shots = m.TriggerCurrentBlank();
    // shots[0] is the swell of IN1 and shots[1] its ball, so this is the first arrival and the one
    // that reveals.
    const std::vector<PlateEvent> reveal = m.OnBallArrived(shots[1].BallId);
    if (!c.Shot) {
        EXPECT_EQ(Kinds(reveal), (std::vector<K>{K::RevealBlank}));
        EXPECT_FALSE(m.IsVisible(mark));
        return;
    }
    // The carry flies out of the blank before the blank shows its answer.
    ASSERT_EQ(Kinds(reveal), (std::vector<K>{K::LaunchBall, K::RevealBlank}));
    const PlateEvent& ball = reveal[0];
    EXPECT_EQ(ball.Element, blank);
    EXPECT_EQ(ball.Target, mark);
    EXPECT_FALSE(ball.Clockwise);
    EXPECT_FLOAT_EQ(ball.Duration, 0.3f);
    EXPECT_FLOAT_EQ(ball.CenterDistanceRatio, 0.3f);
    // The mark stays hidden while its ball is in the air; only the arrival below shows it and
    // counts it as triggered.
    EXPECT_FALSE(m.IsVisible(mark));
    const std::vector<PlateEvent> arrival = m.OnBallArrived(ball.BallId);
    ASSERT_FALSE(arrival.empty());
    // Only the first event is pinned, because a mark that replaces a digit can bring further
    // events while a plain one has no digit to strike.
    EXPECT_EQ(arrival[0].Kind, K::ShowElement);
    EXPECT_EQ(arrival[0].Element, mark);
    EXPECT_TRUE(m.IsVisible(mark));
    EXPECT_TRUE(m.HasAlreadyTriggered(mark));
}

// A mark that replaces nothing is shot unless it is "0". One that replaces a digit is shot only if
// the two differ: 4 over 4 stays, 3 over 4 flies. The names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ShootingIntoCarries,
                         ::testing::Values(ShootToCase{"CarryOfZero", "0", "", "1", false},
                                           ShootToCase{"CarryOfOne", "1", "", "1", true},
                                           ShootToCase{"ReplacesAnEqualDigit", "4", "IN2", "4", false},
                                           ShootToCase{"ReplacesADifferentDigit", "3", "IN2", "4", true},
                                           // Even "0" flies when it changes the digit it replaces.
                                           ShootToCase{"ReplacesWithZero", "0", "IN2", "1", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A plain TEST beside the parameterised ones: it runs once under the bare suite name, while those
// are listed under the Cases prefix.
TEST(ShootingIntoCarries, AMarkAlreadyTriggeredIsNotShotAgain) {
    QuestionEntry entry = MakeEntry({"[IN1]", "[OUT1]"}, {{"IN1", "9"}, {"OUT1", "9"}, {"CARRY1", "1"}}, 1);
    entry.CarryFormats = {{"CARRY1", "", "", 0, 0, 0, 0, 0.5f}};
    entry.TriggerLinks = {{"OUT1", "", "IN1", "CARRY1"}};
    Plate plate(entry);
    // Triggering the mark directly first uses it up, so the later arrival reveals the blank
    // without launching a ball to CARRY1.
    plate.model.TriggerCarry(plate.Element("CARRY1"));
    const std::vector<PlateEvent> shots = plate.model.TriggerCurrentBlank();
    EXPECT_EQ(Kinds(plate.model.OnBallArrived(shots[1].BallId)), (std::vector<K>{K::RevealBlank}));
}

// Three-digit column subtraction, laid out as the column formats lay it out: the top number in row
// 2, the bottom one in row 3, the answer in row 4, the reduced digits in row 1 above their columns.
QuestionEntry columnSubtraction(const QuestionParams& params) {
    // Leading spaces step over empty columns: two of them put IN3 in column 2 and IN1 in column 4,
    // matching the columns given to the marks below.
    QuestionEntry entry =
        MakeEntry({0.3f, 1, 1, 1, 1, 0.3f}, {0.525f, 0.55f, 1, 1, 1, 0.525f},
                  {"", "", "  [IN3][IN2][IN1]", " [MN][IN6][IN5][IN4]", "  [OUT3][OUT2][OUT1]", ""}, params);
    // The links with a second field make a column first trigger the mark of the column it borrows
    // from, one place higher. OUT3 has none, since no higher column exists.
    entry.TriggerLinks = {{"OUT1", "CARRY2", "", ""}, {"OUT1", "", "IN1", ""}, {"OUT1", "", "IN4", ""},
                          {"OUT2", "CARRY3", "", ""}, {"OUT2", "", "IN2", ""}, {"OUT2", "", "IN5", ""},
                          {"OUT3", "", "IN3", ""},    {"OUT3", "", "IN6", ""}};
    entry.FormatOptions = {{"DEFAULT", false, false, "SquareMinFit"}};
    // Each mark names the digit it replaces and the next mark up, which forms the chain CARRY1,
    // CARRY2, CARRY3. The empty name ends it.
    entry.CarryFormats = {{"CARRY1", "IN1", "CARRY2", 4, 1, 0, 0, 0.9f},
                          {"CARRY2", "IN2", "CARRY3", 3, 1, 0, 0, 0.9f},
                          {"CARRY3", "IN3", "", 2, 1, 0, 0, 0.9f}};
    return entry;
}

// Fills in the texts for x - y with up to three digits. x must not be smaller than y, since the
// remainders of a negative result would be negative too.
QuestionParams subtractionParams(int x, int y) {
    const int r = x - y;
    QuestionParams p;
    for (int k = 1; k <= 3; ++k) {
        const int place = k == 1 ? 1 : k == 2 ? 10 : 100;
        const int dr = r / place % 10;
        const int dy = y / place % 10;
        p["IN" + std::to_string(k)] = std::to_string(x / place % 10);
        p["IN" + std::to_string(k + 3)] = std::to_string(dy);
        p["OUT" + std::to_string(k)] = std::to_string(dr);
        // The mark is what is left of the top digit after lending, without the ten it borrows
        // itself. For 305 - 127 = 178 the tens give 7 + 2 = 9 and the ones (8 + 7) % 10 = 5. In a
        // column that does not lend it equals the top digit, so it changes nothing.
        p["CARRY" + std::to_string(k)] = std::to_string((dr + dy) % 10);
    }
    return p;
}

TEST(BorrowChains, BorrowingThroughAZeroStrikesBothDigitsBeforeAnyBallFlies) {
    Plate plate(columnSubtraction(subtractionParams(305, 127)));  // 178: marks 5, 9, 2
    QuestionPlateModel& m = plate.model;
    // Checks the premise: only a 9 passes the trigger on to the next mark.
    ASSERT_EQ(m.Layout().At(plate.Element("CARRY2")).Letter, "9");

    const std::vector<PlateEvent> events = m.TriggerCurrentBlank();
    // OUT1 triggers CARRY2, a 9 over the 0 of IN2, which passes on to CARRY3, a 2 over the 3 of
    // IN3. Both pairs of show and strike come before the first swell, so the digits are already
    // changed when the balls fly.
    ASSERT_EQ(Kinds(events),
              (std::vector<K>{K::ShowElement, K::StrikeThrough, K::ShowElement, K::StrikeThrough,
                              K::ShrinkAndSwell, K::LaunchBall, K::ShrinkAndSwell, K::LaunchBall}));
    EXPECT_EQ(events[0].Element, plate.Element("CARRY2"));
    EXPECT_EQ(events[1].Element, plate.Element("IN2"));
    EXPECT_EQ(events[2].Element, plate.Element("CARRY3"));
    EXPECT_EQ(events[3].Element, plate.Element("IN3"));
    EXPECT_EQ(events[5].Element, plate.Element("IN1"));
    EXPECT_EQ(events[7].Element, plate.Element("IN4"));
    // The ones mark equals its digit and never shows.
    EXPECT_FALSE(m.IsVisible(plate.Element("CARRY1")));

    // The tens column's own preprocess reaches the hundreds mark again: nothing new to show.
    m.OnBallArrived(events[5].BallId);
    m.ProceedToNextBlank();
    EXPECT_EQ(Kinds(m.TriggerCurrentBlank()),
              (std::vector<K>{K::ShrinkAndSwell, K::LaunchBall, K::ShrinkAndSwell, K::LaunchBall}));
    EXPECT_TRUE(m.IsStruckThrough(plate.Element("IN3")));
}

TEST(BorrowChains, ANineWhoseNextMarkEqualsItsDigitStopsTheChain) {
    QuestionParams params = subtractionParams(305, 127);
    // CARRY2 is still 9 and reaches CARRY3, but a 3 over a 3 has nothing to show or strike, so the
    // chain ends there.
    params["CARRY3"] = "3";  // the hundreds digit unchanged
    Plate plate(columnSubtraction(params));
    const std::vector<PlateEvent> events = plate.model.TriggerCurrentBlank();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(Kinds({events[0], events[1]}), (std::vector<K>{K::ShowElement, K::StrikeThrough}));
    EXPECT_EQ(events[2].Kind, K::ShrinkAndSwell);
    EXPECT_FALSE(plate.model.IsVisible(plate.Element("CARRY3")));
}

TEST(BorrowChains, AChainPassesOnOnlyFromANine) {
    // 9 over 0, then 4 over 5: both struck, the second before the first mark's continuation.
    QuestionParams params = subtractionParams(305, 127);
    params["CARRY3"] = "4";
    params["IN3"] = "5";
    Plate plate(columnSubtraction(params));
    // TriggerCarry is called on the mark itself, so the chain's events come back without any
    // balls.
    std::vector<PlateEvent> events = plate.model.TriggerCarry(plate.Element("CARRY2"));
    EXPECT_EQ(Kinds(events),
              (std::vector<K>{K::ShowElement, K::StrikeThrough, K::ShowElement, K::StrikeThrough}));

    // A mark that is not 9 (the tens lent but were not 0) does not pass the trigger on.
    params = subtractionParams(395, 127);  // 268: marks 5, 8, 3
    Plate other(columnSubtraction(params));
    events = other.model.TriggerCurrentBlank();
    // CARRY2 is 8 over 9: it differs from its digit and is struck, but being no 9 it leaves CARRY3
    // alone. The next event is already the swell of the first ball.
    EXPECT_EQ(Kinds({events[0], events[1]}), (std::vector<K>{K::ShowElement, K::StrikeThrough}));
    EXPECT_EQ(events[2].Kind, K::ShrinkAndSwell);
}

TEST(BorrowChains, NoBorrowMeansNoPreprocess) {
    // 357 - 124 = 233 gives marks 7, 5, 3, the same as the top digits. The link to CARRY2 is still
    // there, but its mark changes nothing and only the balls are left.
    Plate plate(columnSubtraction(subtractionParams(357, 124)));
    EXPECT_EQ(Kinds(plate.model.TriggerCurrentBlank()),
              (std::vector<K>{K::ShrinkAndSwell, K::LaunchBall, K::ShrinkAndSwell, K::LaunchBall}));
}

TEST(BorrowChains, AChainThatLoopsBackStops) {
    QuestionParams params = subtractionParams(305, 127);
    // Makes CARRY3 a 9 over a 0, so that it both shows and passes the trigger on. With its usual 2
    // the chain would stop there and never reach the loop.
    params["IN3"] = "0";
    params["CARRY3"] = "9";
    QuestionEntry entry = columnSubtraction(params);
    entry.CarryFormats.Mutable()[2].Next = "CARRY2";  // bad data: 9 → 9 → back to the first
    Plate plate(entry);
    // CARRY2 is reached a second time through CARRY3, but it has already been triggered, so the
    // chain ends after one pass over each mark.
    EXPECT_EQ(Kinds(plate.model.TriggerCarry(plate.Element("CARRY2"))),
              (std::vector<K>{K::ShowElement, K::StrikeThrough, K::ShowElement, K::StrikeThrough}));
}

TEST(SymbolParticles, OperatorsPlayUnlessTheBlankSuppressesThem) {
    struct Case {
        // The second field of an option is the one that suppresses the particles.
        std::vector<FormatOption> Options;
        // Two when PL and EQ both play, none when they are suppressed. The unit UT1 does not count
        // as an operator.
        size_t Played;
    } cases[] = {
        {{}, 2},
        {{{"OUT1", true, false, ""}}, 0},
        {{{"DEFAULT", true, false, ""}}, 0},
        {{{"OUT2", true, false, ""}}, 2},
    };
    // OUT1 is current throughout, so an option on OUT1 or DEFAULT silences both operators, while
    // one on OUT2 has no effect.
    for (const Case& c : cases) {
        QuestionEntry entry = MakeEntry({"[IN1][PL][IN2][EQ][OUT1][UT1]"},
                                        {{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "7"}, {"UT1", "cm"}}, 6);
        entry.FormatOptions = c.Options;
        Plate plate(entry);
        const std::vector<PlateEvent> events = plate.model.PlaySymbolParticles();
        EXPECT_EQ(events.size(), c.Played);
        for (const PlateEvent& e : events) EXPECT_NE(e.Element, plate.Element("UT1"));
    }
}

// [SECTION] Hints

QuestionEntry hintQuestion(QuestionParams hints) {
    // The map is taken by value so that the answers can be added to the hints given by the caller.
    hints["OUT1"] = "1";
    hints["OUT2"] = "2";
    return MakeEntry({"[OUT2][OUT1]"}, hints, 2);
}

TEST(HintRotation, CyclesThroughTheBlanksHintsWithOneCounterForTheQuestion) {
    // G hints serve every blank and O2 hints only OUT2, so OUT1 sees a, c and OUT2 sees a, b, c.
    // The counter starts at -1 and is stored already wrapped: OUT1 goes 0, 1, 0 and shows a, c, a.
    // OUT2 continues with 1, 2, 0 and shows b, c, a. An unwrapped counter would reach 3 and start
    // OUT2 on a.
    Plate plate(hintQuestion({{"HINT1", "G:a"}, {"HINT2", "O2:b"}, {"HINT3", "G:c"}}));
    QuestionPlateModel& m = plate.model;
    EXPECT_EQ(m.NextHintNo(), -1);
    EXPECT_TRUE(m.IsHintAvailable());
    EXPECT_EQ(m.ShowHint(), "a");
    EXPECT_EQ(m.ShowHint(), "c");
    EXPECT_EQ(m.ShowHint(), "a");
    m.ProceedToNextBlank();
    // The counter carries over from OUT1, so OUT2's first request shows its second hint.
    EXPECT_EQ(m.ShowHint(), "b");
    EXPECT_EQ(m.ShowHint(), "c");
    EXPECT_EQ(m.ShowHint(), "a");
}

TEST(HintRotation, BlankScopedHintsApplyOnlyToTheirBlank) {
    Plate plate(hintQuestion({{"HINT1", "O2:only two"}}));
    EXPECT_FALSE(plate.model.IsHintAvailable());
    // A request on a blank with no hint of its own gives an empty result instead of another
    // blank's hint.
    EXPECT_EQ(plate.model.ShowHint(), std::nullopt);
    plate.model.ProceedToNextBlank();
    EXPECT_TRUE(plate.model.IsHintAvailable());
    EXPECT_EQ(plate.model.ShowHint(), "only two");

    // With no hints at all there is nothing to wrap the counter around, and the request must still
    // come back empty.
    Plate none(hintQuestion({}));
    EXPECT_FALSE(none.model.IsHintAvailable());
    EXPECT_EQ(none.model.ShowHint(), std::nullopt);
}

}  // namespace
}  // namespace hm
