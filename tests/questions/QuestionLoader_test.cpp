/*
 * Builds question lists from courses and checks what the loader promises about them: 500 entries,
 * no repeat within three places, layouts that fit the drawn numbers, and a cursor that stays
 * inside the list. Most tests make a course with courseOf, load it with a seeded Random and then
 * walk ActiveEntries. Others first write small tables into a temporary data directory, to show
 * which table a value comes from and how missing entries are refused. The order matters there: the
 * tables must be written before the list is loaded, since loading reads them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "QuestionDataFixture.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionGenerator.h"
#include "questions/QuestionLoader.h"

namespace hm {
namespace {

// Adds one entry per name in the given order and keeps duplicates, which the test of a type listed
// twice relies on.
CourseParam courseOf(std::initializer_list<const char*> types) {
    CourseParam param;
    for (const char* t : types) param.CourseEntry.Types.push_back({t});
    return param;
}

// What the repeat test compares: the IN, OUT and HINT values.
std::map<std::string, std::string> questionOf(const QuestionEntry& e) {
    // The search matches anywhere in the key, so HINT1 is taken too because it contains IN. Keys
    // such as CARRY1 or SN1 are left out, so questions differing only there count as the same.
    std::map<std::string, std::string> m;
    for (const auto& [k, v] : e.QuestionParams)
        if (k.find("IN") != std::string::npos || k.find("OUT") != std::string::npos) m[k] = v;
    return m;
}

TEST(QuestionLoader, OneTypeCourseNeverRepeatsAnyOfTheThreeBefore) {
    // Seven different sums only, so the list has to redraw often and repeats at distance 4 happen.
    Random random(11);
    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(courseOf({"AdditionLessThan5"}));
    ASSERT_EQ(loader.ActiveEntries.size(), 500u);
    int repeatsAtFour = 0;
    for (size_t k = 0; k < loader.ActiveEntries.size(); ++k) {
        const QuestionEntry& e = loader.ActiveEntries[k];
        ASSERT_EQ(e.FormatName, "Add_2Terms_S");
        ASSERT_EQ(e.AnswerInputType, "FOUR_CHOICES");
        ASSERT_EQ(e.CalcLoad, 1);
        // The second condition keeps the index from going below zero at the start: entry 0 is
        // compared with nothing, entry 2 only with entries 1 and 0.
        for (size_t back = 1; back <= 3 && back <= k; ++back)
            ASSERT_NE(questionOf(e), questionOf(loader.ActiveEntries[k - back]))
                << "entry " << k << " minus " << back;
        if (k >= 4 && questionOf(e) == questionOf(loader.ActiveEntries[k - 4])) ++repeatsAtFour;
    }
    // A repeat at distance four shows that the loader looks back exactly three entries. Without
    // this check a wider window would pass unnoticed.
    EXPECT_GT(repeatsAtFour, 0);
}

// A list leaves its entries packed until they are read. It must draw the same questions, in the
// same order and with the same texts, as a list that builds every map while it is made: the repeat
// test then compares maps, where a packed list compares packed texts and hint pieces.
TEST(QuestionLoader, PackedListsDrawWhatListsBuiltAsMapsDraw) {
    auto check = [](const CourseParam& course, uint64_t seed) {
        // Both lists get their own generator with the same seed, so any difference comes from how
        // the entries are stored and compared.
        Random packedRandom(seed), mapRandom(seed);
        QuestionLoader packed(packedRandom), maps(mapRandom);
        // The flag has to be set before the list is loaded, since it acts while the entries are
        // made.
        maps.UnpackWhileBuilding = true;
        packed.LoadSingleQuestionList(course);
        maps.LoadSingleQuestionList(course);
        // Equal draw counts show that both lists redrew equally often. One extra redraw would
        // shift the numbers of all later entries.
        ASSERT_EQ(packedRandom.Draws(), mapRandom.Draws())
            << course.CourseEntry.Types[0].Type << " seed " << seed;
        ASSERT_EQ(packed.ActiveEntries.size(), maps.ActiveEntries.size());
        int stillPacked = 0;
        for (size_t k = 0; k < packed.ActiveEntries.size(); ++k) {
            const QuestionEntry& a = packed.ActiveEntries[k];
            const QuestionEntry& b = maps.ActiveEntries[k];
            ASSERT_FALSE(b.QuestionParams.IsPacked());
            // The packed state has to be counted before the maps are compared, because comparing a
            // question unpacks it.
            stillPacked += a.QuestionParams.IsPacked();
            ASSERT_EQ(a.QuestionType, b.QuestionType) << k;
            ASSERT_EQ(a.FormatName, b.FormatName) << a.QuestionType << " seed " << seed << " entry " << k;
            ASSERT_EQ(a.QuestionParams, b.QuestionParams)
                << a.QuestionType << " seed " << seed << " entry " << k;
        }
        // If the first list were unpacked too, the test would only compare maps with maps and
        // prove nothing.
        EXPECT_GT(stillPacked, 0) << "nothing was left packed";
    };
    for (const std::string& type : QuestionGenerator::AllTypes()) check(courseOf({type.c_str()}), 1);
    // Types of few distinct questions redraw the most; mixed with others they meet other layouts,
    // and a type without hints sits beside ones with.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        check(courseOf({"AdditionLessThan5", "SubtractionLessThan5", "TimesTable1", "AddingZero"}), seed);
        check(courseOf({"Column3DigitTimes2DigitWCarryUp", "LiquidCalculationWCarry", "DivisionTo0orby1",
                        "FractionSubtractionFromOne"}),
              seed);
    }
}

TEST(QuestionLoader, EntriesCopyTheLayoutAndTakeKeypadAndLoadFromTheTypeTable) {
    testing::TempDataDir data("loader_copy");
    // The layout table's own keypad and load are ignored.
    data.Write("Questions/question_formats.json", R"({"Entries": [{"FormatName": "F",
        "X_Spacings": [{"s": 1}, {"s": 2}], "Y_Spacings": [{"s": 3}],
        "TextFormats": [{"Format": "[IN1][OUT1]"}], "TriggerLinks": [{"Trigger": "OUT1", "ShootFrom": "IN1"}],
        "CarryFormats": [{"Name": "CARRY1", "X_Index": 1, "Y_Index": 0}],
        "AnswerInputType": "IGNORED", "CalcLoad": 99, "PlayTime": 5}]})");
    // The keypad and load here differ from those in the layout table, so the values checked below
    // reveal which table they were taken from.
    data.Write("Questions/question_type_to_format.json", R"({"Entries": [
        {"QuestionType": "TimesTable3", "QuestionFormat": "F", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 7}]})");
    Random random(3);
    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(courseOf({"TimesTable3"}));
    const QuestionEntry& e = loader.GetCurrentQuestion();
    EXPECT_EQ(e.FormatName, "F");
    EXPECT_EQ(e.AnswerInputType, "FOUR_CHOICES");
    EXPECT_EQ(e.CalcLoad, 7);
    // The layout says 5, yet the entry starts at 0: the play time is not copied along with the
    // layout.
    EXPECT_EQ(e.PlayTime, 0.0f);
    ASSERT_EQ(e.X_Spacings.size(), 2u);
    EXPECT_EQ(e.X_Spacings[1].s, 2.0f);
    ASSERT_EQ(e.TextFormats.size(), 1u);
    EXPECT_EQ(e.TextFormats[0].Format, "[IN1][OUT1]");
    ASSERT_EQ(e.TriggerLinks.size(), 1u);
    EXPECT_EQ(e.TriggerLinks[0].ShootFrom, "IN1");
    ASSERT_EQ(e.CarryFormats.size(), 1u);
    // The carry format above gives no relative size, so this is the default.
    EXPECT_EQ(e.CarryFormats[0].RelSize, 1.0f);
    EXPECT_EQ(e.QuestionParams.at("IN1"), "3");
}

TEST(QuestionLoader, DynamicLayoutAlwaysMatchesTheNumbersOfTheLastDraw) {
    // An amount is short when it holds a single run of digits: "12cm" has one, "3L5dL" has two and
    // is long. The cast is needed because std::isdigit is undefined for negative char values,
    // which bytes of non-ASCII text can be.
    auto isShort = [](const std::string& amount) {
        int numberRuns = 0;
        // A run is counted at its first digit, that is where no digit stands before it, so the 12
        // in "12cm" counts once.
        for (size_t i = 0; i < amount.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(amount[i])) &&
                (i == 0 || !std::isdigit(static_cast<unsigned char>(amount[i - 1]))))
                ++numberRuns;
        return numberRuns == 1;
    };
    Random random(5);
    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(
        courseOf({"LiquidCalculationWCarry", "LengthCalculationMmCmWoCarry", "TimesTable2"}));
    int dynamicEntries = 0;
    for (const QuestionEntry& e : loader.ActiveEntries) {
        // TimesTable2 has a fixed layout and no unit amounts, so the rule below does not apply to
        // it.
        if (e.FormatName == "Mul_2Terms_S") continue;
        ++dynamicEntries;
        const auto& p = e.QuestionParams;
        // The name is worked out again from the finished question. If a redraw changed the amounts
        // but kept the layout of the rejected draw, the two names would differ. The result is
        // short when there is no OUT2.
        const std::string expected = QuestionGenerator::getUnitCalculationFormatName(
            isShort(p.at("IN1")), isShort(p.at("IN2")), p.count("OUT2") == 0);
        ASSERT_EQ(e.FormatName, expected) << p.at("IN1") << p.at("SN1") << p.at("IN2");
    }
    // Two of the three types have such layouts, so about 333 of 500 entries are expected. The
    // limit makes sure the loop did not skip nearly everything.
    EXPECT_GT(dynamicEntries, 250);
}

TEST(QuestionLoader, TypeListedTwiceIsDrawnTwiceAsOften) {
    Random random(8);
    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(courseOf({"TimesTable2", "TimesTable2", "TimesTable5"}));
    int twos = 0;
    // IN1 holds the number of the times table, so "2" marks an entry of TimesTable2, and the
    // comparison adds 1 or 0.
    for (const QuestionEntry& e : loader.ActiveEntries) twos += e.QuestionParams.at("IN1") == "2";
    // If the duplicate were dropped, about 250 entries would be twos and this would fail. Both
    // limits lie about four standard deviations from 333.
    EXPECT_GT(twos, 290);  // expected 333 of 500
    EXPECT_LT(twos, 380);
}

TEST(QuestionLoader, CursorStopsAtTheLastEntry) {
    Random random(2);
    QuestionLoader loader(random);
    // Without a list there is no entry to refer to, so asking for one throws.
    EXPECT_THROW(loader.GetCurrentQuestion(), std::logic_error);
    loader.LoadSingleQuestionList(courseOf({"AddUpTo10"}));
    EXPECT_EQ(loader.CurrentQuestionIndex, 0);
    EXPECT_FALSE(loader.IsCurrentQuestionTheLast());
    loader.ProceedToNextQuestion();
    EXPECT_EQ(loader.CurrentQuestionIndex, 1);
    // Setting the index directly jumps to the last of the 500 entries without stepping through
    // them all.
    loader.CurrentQuestionIndex = 499;
    EXPECT_TRUE(loader.IsCurrentQuestionTheLast());
    loader.ProceedToNextQuestion();
    EXPECT_EQ(loader.CurrentQuestionIndex, 499);
    // Comparing addresses shows that the loader hands out the stored entry itself and not a copy.
    EXPECT_EQ(&loader.GetCurrentQuestion(), &loader.ActiveEntries[499]);
    // A new list starts from the beginning again.
    loader.LoadSingleQuestionList(courseOf({"AddUpTo10"}));
    EXPECT_EQ(loader.CurrentQuestionIndex, 0);
}

TEST(QuestionLoader, TypeMissingFromTheTypeTableLogsBothLookupsAndRefusesTheCourse) {
    testing::TempDataDir data("loader_missing_type");
    // The table knows only AddUpTo10, so the lookup of AdditionLessThan5 below must fail.
    data.Write("Questions/question_type_to_format.json", R"({"Entries": [
        {"QuestionType": "AddUpTo10", "QuestionFormat": "MissingAddend_S", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 2}]})");
    Random random(1);
    QuestionLoader loader(random);
    LogCapture log;
    EXPECT_THROW(loader.LoadSingleQuestionList(courseOf({"AdditionLessThan5"})), DataError);
    // The failed type lookup leaves an empty layout name, and the layout lookup then logs that
    // empty name. Both messages are expected, in this order.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"No entry found for :AdditionLessThan5", "No entry found for :"}));
    // A refused course leaves no partly built list behind.
    EXPECT_TRUE(loader.ActiveEntries.empty());
}

TEST(QuestionLoader, LayoutMissingFromTheFormatTableNamesTableAndLayout) {
    testing::TempDataDir data("loader_missing_layout");
    data.Write("Questions/question_type_to_format.json", R"({"Entries": [
        {"QuestionType": "AddUpTo10", "QuestionFormat": "NoSuchLayout", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 2}]})");
    Random random(1);
    QuestionLoader loader(random);
    LogCapture log;
    // The exception is caught by hand because its text is checked as well: it has to name both the
    // table and the layout. FAIL is reached only when nothing was thrown.
    try {
        loader.LoadSingleQuestionList(courseOf({"AddUpTo10"}));
        FAIL() << "a list with a missing layout was built";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Questions/question_formats"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("NoSuchLayout"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.HasError("No entry found for :NoSuchLayout"));
    EXPECT_TRUE(loader.ActiveEntries.empty());
}

TEST(QuestionLoader, CourseWithoutTypesIsRefused) {
    Random random(1);
    QuestionLoader loader(random);
    EXPECT_THROW(loader.LoadSingleQuestionList(CourseParam{}), DataError);
}

// Empty questions are all equal, so the repeat test would reject each one after the first and the
// loader would never finish. It has to accept an empty question as it comes.
TEST(QuestionLoader, TypeUnknownToTheGeneratorYieldsEmptyQuestionsInsteadOfRedrawingForever) {
    testing::TempDataDir data("loader_unknown_type");
    data.Write("Questions/question_type_to_format.json", R"({"Entries": [
        {"QuestionType": "NotAType", "QuestionFormat": "Add_2Terms_S", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 1}]})");
    Random random(1);
    QuestionLoader loader(random);
    LogCapture log;
    loader.LoadSingleQuestionList(courseOf({"NotAType"}));
    ASSERT_EQ(loader.ActiveEntries.size(), 500u);
    EXPECT_TRUE(loader.ActiveEntries.back().QuestionParams.empty());
    // One error per entry means that each of the 500 entries was drawn exactly once, with no
    // redraw.
    EXPECT_EQ(log.CountErrorsStartingWith("Unknown type:"), 500);
}

TEST(QuestionLoader, EveryListReadsTheTablesAgain) {
    testing::TempDataDir data("loader_reread");
    const std::string table = R"({"Entries": [
        {"QuestionType": "AddUpTo10", "QuestionFormat": "MissingAddend_S", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": LOAD}]})";
    // Works on a copy of the table text, so the placeholder is still there for the next call. The
    // search is case-sensitive and passes over the key CalcLoad.
    auto withLoad = [&](const char* load) {
        std::string t = table;
        t.replace(t.find("LOAD"), 4, load);
        return t;
    };
    data.Write("Questions/question_type_to_format.json", withLoad("2"));
    Random random(1);
    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(courseOf({"AddUpTo10"}));
    EXPECT_EQ(loader.ActiveEntries[0].CalcLoad, 2);
    // The file changes between two lists of the same loader. A table kept from the first load
    // would still give 2 below.
    data.Write("Questions/question_type_to_format.json", withLoad("6"));
    loader.LoadSingleQuestionList(courseOf({"AddUpTo10"}));
    EXPECT_EQ(loader.ActiveEntries[0].CalcLoad, 6);
}

}  // namespace
}  // namespace hm
