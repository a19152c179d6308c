// The course catalogue: the loader's rules, the validator's findings on small broken tables, and
// the shipped catalogue against the other shipped tables.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Resources.h"
#include "core/Utf8.h"
#include "monsters/MonsterManager.h"
#include "progress/CourseCatalogueValidator.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// Title and subtitle keys are derived from the monster, so course("A") needs the menu strings T_A
// and S_A, which smallFacts() supplies along with monsters A and B. The stored index of 7 fits no
// position in the small tables below, so a loader that kept it would be noticed.
nlohmann::json course(const std::string& monster, int playTime = 60, const char* type = "AdditionLessThan5") {
    return {{"Category", "NORMAL"},
            {"Types", {{{"Type", type}}}},
            {"CourseTitleKey", "T_" + monster},
            {"CourseSubTitleKey", "S_" + monster},
            {"Monster", monster},
            {"PlayTime", playTime},
            {"NormalCourseIndex", 7}};
}

// A vector of pairs, not a map, keeps the order of the grades and lets one grade appear twice,
// which the numbering test relies on. A grade with no courses still becomes an entry, with an
// empty list.
nlohmann::json table(std::vector<std::pair<std::string, std::vector<nlohmann::json>>> grades) {
    nlohmann::json entries = nlohmann::json::array();
    for (auto& [grade, courses] : grades) entries.push_back({{"Grade", grade}, {"Courses", courses}});
    return {{"CourseListEntries", entries}};
}

TEST(CourseListTable, NumbersCoursesByPositionAndFindsGrades) {
    const CourseListTable t = CourseListTable::FromJson(
        table(
            {{"Second", {course("A"), course("B"), course("C")}}, {"Second", {course("D")}}, {"First", {}}}),
        "fixture");
    const auto* second = t.GetCourseList(Grade::Second);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->size(), 3u);  // the first entry of a grade is the one shown
    // The fixture stores 7 in each course, so 0, 1, 2 can come only from the position in the list.
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*second)[static_cast<size_t>(i)].NormalCourseIndex, i);
    EXPECT_EQ((*second)[1].Monster, "B");
    // A grade listed without courses gives an empty list, while a grade the table does not mention
    // gives null. Callers have to tell the two apart before they dereference.
    ASSERT_NE(t.GetCourseList(Grade::First), nullptr);
    EXPECT_TRUE(t.GetCourseList(Grade::First)->empty());
    EXPECT_EQ(t.GetCourseList(Grade::Sixth), nullptr);
}

TEST(CourseListTable, RejectsCoursesThatCannotBePlayed) {
    nlohmann::json noTypes = course("A");
    noTypes["Types"] = nlohmann::json::array();
    nlohmann::json hugeThreshold = course("A");
    // Two thousand million still fits a signed 32-bit integer, so the loader must refuse it by a
    // limit of its own and cannot count on the conversion failing.
    hugeThreshold["MaxThreshold"] = 2000000000;
    // The text in mentions must occur in the error. Positions in it count from zero: the bad play
    // time belongs to B, the second course, so the path reads Courses[1].PlayTime.
    const struct {
        const char* what;
        nlohmann::json root;
        const char* mentions;
    } cases[] = {
        {"misspelt grade", table({{"Frist", {course("A")}}}), "Frist"},
        {"no types", table({{"First", {noTypes}}}), "Courses[0].Types"},
        {"zero play time", table({{"First", {course("A"), course("B", 0)}}}), "Courses[1].PlayTime"},
        {"a play of a day", table({{"First", {course("A", 86400)}}}), "Courses[0].PlayTime"},
        {"unreachable threshold", table({{"First", {hugeThreshold}}}), "Courses[0].MaxThreshold"},
        {"no monster", table({{"First", {nlohmann::json{{"Types", {{{"Type", "X"}}}}, {"PlayTime", 5}}}}}),
         "Monster"},
    };
    for (const auto& c : cases) {
        try {
            CourseListTable::FromJson(c.root, "fixture.json");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.what << ": " << e.what();
            // The source name handed to FromJson has to come back in the message, or nobody could
            // tell which table is broken.
            EXPECT_NE(std::string(e.what()).find("fixture.json"), std::string::npos) << c.what;
        }
    }
}

// Facts that agree with a table of courses A and B: texts, monster, transform entry and rig for
// both, plus the one question type course() uses by default. They are returned by value, so each
// case can break its own copy without touching the next.
CatalogueFacts smallFacts() {
    CatalogueFacts f;
    f.QuestionTypes = {"AdditionLessThan5"};
    for (const char* m : {"A", "B"}) {
        f.MenuTexts[std::string("T_") + m] = {"title", "たいとる"};
        f.MenuTexts[std::string("S_") + m] = {"sub", "さぶ"};
        f.MonsterKeys.insert(m);
        // The hatch threshold comes first, the max threshold second; 0 < 20 < 100 satisfies the
        // validator.
        f.TransformEntries[m] = {20, 100};
        f.MonstersWithRig.insert(m);
    }
    return f;
}

TEST(CourseCatalogueValidator, NamesEachFaultWithItsCourse) {
    const CourseListTable sound =
        CourseListTable::FromJson(table({{"First", {course("A"), course("B")}}}), "f");
    // The unbroken table must give no findings at all. Without this baseline a case below could
    // pass on a fault that was already in the fixture.
    EXPECT_EQ(CourseCatalogueValidator::Validate(sound, smallFacts()), std::vector<std::string>{});

    // A case breaks either the courses or, through breakFacts, the facts around them; a null
    // breakFacts leaves the facts as they are. The lambdas capture nothing, which is what lets
    // them convert to a plain function pointer.
    struct Case {
        const char* what;
        std::vector<nlohmann::json> courses;
        void (*breakFacts)(CatalogueFacts&);
        const char* expected;
    };
    // Courses in these messages count from one, unlike the zero-based paths of the loader, so a
    // fault in B reads "First course 2". Two cases use the same courses A, A: that table gives
    // both a repeated monster and a monster B that no course raises.
    const Case cases[] = {
        {"unknown type",
         {course("A"), course("B", 60, "Nope")},
         nullptr,
         "First course 2: unknown type Nope"},
        {"no Japanese title",
         {course("A"), course("B")},
         [](CatalogueFacts& f) { f.MenuTexts["T_B"].second = ""; },
         "First course 2: T_B has no Japanese text"},
        {"no subtitle at all",
         {course("A"), course("B")},
         [](CatalogueFacts& f) { f.MenuTexts.erase("S_A"); },
         "First course 1: no menu string S_A"},
        {"monster twice",
         {course("A"), course("A")},
         nullptr,
         "First course 2: monster A is already the monster of First course 1"},
        {"monster of no course", {course("A"), course("A")}, nullptr, "no course raises monster B"},
        {"unknown monster",
         {course("A"), course("B"), course("Z")},
         nullptr,
         "First course 3: unknown monster Z"},
        {"no transform entry",
         {course("A"), course("B")},
         [](CatalogueFacts& f) { f.TransformEntries.erase("B"); },
         "First course 2: monster B has no transform entry"},
        {"thresholds upside down",
         {course("A"), course("B")},
         [](CatalogueFacts& f) {
             // Equal numbers are the edge of the rule: 100 < 100 is false, so the hatch threshold
             // must be strictly below the maximum.
             f.TransformEntries["A"] = {100, 100};
         },
         "First course 1: monster A needs 0 < hatch threshold < max threshold"},
        {"no rig",
         {course("A"), course("B")},
         [](CatalogueFacts& f) { f.MonstersWithRig.erase("A"); },
         "First course 1: monster A has no rig yet"},
    };
    for (const Case& c : cases) {
        CatalogueFacts facts = smallFacts();
        if (c.breakFacts) c.breakFacts(facts);
        const auto problems = CourseCatalogueValidator::Validate(
            CourseListTable::FromJson(table({{"First", c.courses}}), "f"), facts);
        bool found = false;
        // The whole message is compared, prefix included, but other findings may stand beside it,
        // since one broken table can have several faults.
        for (const auto& p : problems) found = found || p == std::string("course_lists: ") + c.expected;
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

// [SECTION] The shipped catalogue

class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The directory has to be set before the reload, so that the shared table is read from the
        // shipped data.
        Resources::SetDataDir(std::string(HATCHMATH_TEST_DIR) + "/../data");
        CourseListTable::Reload();
    }
    static void TearDownTestSuite() {
        CourseListTable::Reload();
        // The data directory is shared by the whole test process, so the setting must not leak
        // into suites that run later.
        Resources::SetDataDir({});
    }
};

// One pass over the grades collects the question types and counts the courses of each monster;
// both are then held against the lists the generator and the monster manager give. A new type or
// monster therefore needs a course before this passes.
TEST_F(ShippedCatalogue, CoversEveryTypeAndRaisesEveryMonsterOnce) {
    const CourseListTable& t = CourseListTable::Shared();
    std::set<std::string> types;
    std::map<std::string, int> monsters;
    for (int g = 1; g <= 6; ++g) {
        const auto* courses = t.GetCourseList(ParamTable::IntToGrade(g));
        // Fatal, because the list is dereferenced on the next lines.
        ASSERT_NE(courses, nullptr) << "grade " << g;
        EXPECT_GE(courses->size(), g <= 3 ? 30u : 3u) << "grade " << g;
        // Each grade of the curriculum ends on the mixed review of the whole grade.
        if (g <= 3) {
            EXPECT_EQ(courses->back().Category, "RANDOM") << "grade " << g;
        }
        for (const CourseEntry& c : *courses) {
            for (const auto& type : c.Types) types.insert(type.Type);
            ++monsters[c.Monster];
        }
    }
    for (const std::string& type : QuestionGenerator::AllTypes()) EXPECT_TRUE(types.count(type)) << type;
    // Indexing adds a zero for a template no course raises, so a missing monster shows up as 0
    // instead of 1. After this loop the map holds each template key, and the size check below can
    // then fail only if a course names a monster without a template.
    for (const auto& [key, rig] : MonsterManager::TemplateKeys()) EXPECT_EQ(monsters[key], 1) << key;
    EXPECT_EQ(monsters.size(), MonsterManager::TemplateKeys().size());
}

// A title or subtitle may use a kanji taught in its own grade or an earlier one: a third-grade
// kanji passes in a fourth-grade title (3 <= 4) and fails in a second-grade one.
TEST_F(ShippedCatalogue, JapaneseTitlesUseOnlyKanjiOfTheirGrade) {
    std::map<char32_t, int> kanjiGrade;
    const auto kanji = Resources::LoadJson("Questions/kanji_grade");
    for (const auto& e : JsonField::Array(kanji, "KanjiGradeEntries", "kanji_grade"))
        for (char32_t cp : utf8::Decode(JsonField::RequireString(e, "Letters", "")))
            kanjiGrade[cp] =
                ParamTable::GradeToInt(ParamTable::StringToGrade(JsonField::RequireString(e, "Grade", "")));
    std::map<std::string, std::string> jp;
    for (const MenuStringEntry& e : MenuStringManager::Instance().Entries()) jp[e.Key] = e.jp;
    for (int g = 1; g <= 6; ++g) {
        for (const CourseEntry& c : *CourseListTable::Shared().GetCourseList(ParamTable::IntToGrade(g))) {
            for (const std::string& key : {c.CourseTitleKey, c.CourseSubTitleKey}) {
                // Stops here for a missing key, since jp[key] would otherwise insert an empty text
                // and the loop would pass with nothing to check.
                ASSERT_TRUE(jp.count(key)) << key;
                for (char32_t cp : utf8::Decode(jp[key])) {
                    if (!utf8::IsKanji(cp)) continue;
                    auto it = kanjiGrade.find(cp);
                    // A kanji that is in no grade's list fails as well, rather than being let
                    // through as unknown.
                    EXPECT_TRUE(it != kanjiGrade.end() && it->second <= g)
                        << key << " (grade " << g << "): " << utf8::Encode(cp);
                }
            }
        }
    }
}

}  // namespace
}  // namespace hm
