/*
 * Runs SettingManager against an in-memory store and checks both what it answers and the exact
 * keys and values it leaves behind, since installs already hold data under those keys. Create
 * attaches the store, fills in the settings on a first run and applies language and volume to the
 * other managers. Nearly all progress is kept under keys that begin with the active player, so
 * changing the PLAYER setting changes what the getters read. The manager and its neighbours are
 * shared objects, which is why the fixture reloads them before and after each test. Most tests
 * seed the store first when they need old data, and then call create().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/SoundEffectManager.h"
#include "text/KanjiGradeManager.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm {
namespace {

// A small data folder: its setting list starts the sound "OFF", has two "PLAYER" entries and a gap
// in the selections; its kanji table has distinct Letters and DebugLetters for every grade.
class SettingManagerTest : public ::testing::Test {
protected:
    // The folder is set first, because the reloads are there to pick up its tables.
    void SetUp() override {
        Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / "progress" / "fixtures" / "store");
        MenuStringManager::Instance().Reload();
        KanjiGradeManager::Instance().Reload();
        ParamTable::Instance().ResetOverrides();
    }
    void TearDown() override {
        // Detach comes first: the store is a member of the fixture and is destroyed soon after,
        // while the manager lives on.
        settings().Detach();
        // One test installs its own course source; it must not be there for the next one.
        settings().SetCourseListSource(nullptr);
        Resources::SetDataDir({});
        MenuStringManager::Instance().Reload();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
        KanjiGradeManager::Instance().Reload();
        ParamTable::Instance().ResetOverrides();
    }
    SettingManager& settings() { return SettingManager::Instance(); }
    void create(const std::string& systemLanguage = "ENGLISH") { settings().Create(kv, systemLanguage); }
    // Leaves the category at its default, which the record keys below show as NORMAL.
    static CourseParam normal(Grade grade, std::string title, std::string subtitle) {
        CourseParam c;
        c.Grade = grade;
        c.CourseEntry.CourseTitleKey = std::move(title);
        c.CourseEntry.CourseSubTitleKey = std::move(subtitle);
        return c;
    }
    // The category is set on the course and on its entry, so both agree whichever one is read. The
    // subtitle "SUB" must not turn up in a record key.
    static CourseParam special(Grade grade, std::string category, std::string title) {
        CourseParam c = normal(grade, std::move(title), "SUB");
        c.Category = category;
        c.CourseEntry.Category = category;
        return c;
    }
    // Makes a key without a text visible as "<absent>", so it cannot be mistaken for a stored
    // empty text.
    std::string text(const std::string& key) { return kv.GetString(key).value_or("<absent>"); }

    MemoryKeyValueStore kv;
};

TEST_F(SettingManagerTest, FirstRunWritesEverySettingAndAppliesThem) {
    struct Case {
        std::string systemLanguage, stored;
        Language applied;
    };
    // The third case has no system language at all and ends in English.
    for (const Case& c : {Case{"JAPANESE", "JAPANESE", Language::Jp},
                          Case{"ENGLISH", "ENGLISH", Language::En}, Case{"", "ENGLISH", Language::En}}) {
        SCOPED_TRACE(c.systemLanguage);
        // A store of its own for each case, since a second Create on the same one would count as a
        // later run.
        MemoryKeyValueStore fresh;
        settings().Create(fresh, c.systemLanguage);
        EXPECT_EQ(fresh.GetString("SETTING_INITIALIZED"), "DONE");
        EXPECT_EQ(fresh.GetString("LANGUAGE"), c.stored);
        // The list's default for the sound is "OFF"; a first run turns it on all the same.
        EXPECT_EQ(fresh.GetString("SOUND"), "ON");
        EXPECT_EQ(fresh.GetString("VOLUME"), "SMALL");
        EXPECT_EQ(fresh.GetString("HINT_DISPLAY"), "HINT_DISPLAY_OFF");
        EXPECT_EQ(fresh.GetString("PLAYER"), "P_PLAYER_1");
        EXPECT_EQ(fresh.GetString("NOTIFICATIONS"), "NOTIFY_EVERY_3_DAYS");
        // This key has no underscore between player and TOTAL, while the star total on the next
        // line has one. Both spellings are in stored data, so neither can be tidied up.
        EXPECT_EQ(fresh.GetString("P_PLAYER_1TOTAL_STARS_HAS_BEEN_ADDED"), "DONE");
        EXPECT_EQ(fresh.GetInt("P_PLAYER_1_TOTAL_STARS"), 0);
        EXPECT_EQ(MenuStringManager::Instance().GetCurrentLanguage(), c.applied);
        EXPECT_EQ(MonsterNameManager::Instance().GetCurrentLanguage(), c.applied);
        // The stored word is turned into a number: SMALL is 0.15 here, and LARGE is 1.0 in the
        // tests below.
        EXPECT_FLOAT_EQ(SoundEffectManager::Instance().Volume(), 0.15f);
        // The store of this case goes out of scope at the end of the loop body.
        settings().Detach();
    }
}

TEST_F(SettingManagerTest, ALaterRunChangesNoSettingAndAppliesTheStoredOnes) {
    // This marker alone makes it a later run. HINT_DISPLAY is left out on purpose, to see whether
    // start-up fills the gap.
    kv.SetString("SETTING_INITIALIZED", "DONE");
    kv.SetString("LANGUAGE", "JAPANESE");
    kv.SetString("SOUND", "OFF");
    kv.SetString("VOLUME", "LARGE");
    kv.SetString("PLAYER", "P_PLAYER_2");
    create("ENGLISH");
    EXPECT_EQ(text("LANGUAGE"), "JAPANESE");
    EXPECT_EQ(text("SOUND"), "OFF");
    EXPECT_EQ(text("VOLUME"), "LARGE");
    // Start-up does not repair a missing setting; that happens only when the setting is read.
    EXPECT_EQ(text("HINT_DISPLAY"), "<absent>");
    EXPECT_EQ(MenuStringManager::Instance().GetCurrentLanguage(), Language::Jp);
    EXPECT_FLOAT_EQ(SoundEffectManager::Instance().Volume(), 1.0f);
    // The star total is computed for the player active at start-up, whoever it is.
    EXPECT_EQ(text("P_PLAYER_2TOTAL_STARS_HAS_BEEN_ADDED"), "DONE");
}

TEST_F(SettingManagerTest, MissingEmptyOrMistypedSettingsAreHealedWithTheirDefault) {
    create();
    // An empty text is accepted when written and replaced at the next read, and the default is put
    // into the store as well as returned.
    settings().SetValue("VOLUME", "");
    EXPECT_EQ(settings().GetValue("VOLUME"), "SMALL");
    EXPECT_EQ(text("VOLUME"), "SMALL");

    // A setting key that holds an integer reads as missing and becomes a text again.
    kv.SetInt("HINT_DISPLAY", 1);
    EXPECT_EQ(settings().GetValue("HINT_DISPLAY"), "HINT_DISPLAY_OFF");
    EXPECT_EQ(kv.GetString("HINT_DISPLAY"), "HINT_DISPLAY_OFF");

    LogCapture log;
    // Without a default the answer is empty and an error is logged, yet the key is still written,
    // as the check two lines down shows.
    EXPECT_EQ(settings().GetValue("NO_SUCH_SETTING"), "");
    EXPECT_TRUE(log.HasError("Default value not found for NO_SUCH_SETTING"));
    EXPECT_EQ(kv.GetString("NO_SUCH_SETTING"), "");
    // The first entry of a key gives its default; every entry gives its selections, in order.
    EXPECT_EQ(settings().GetDefaultValue("PLAYER"), "P_PLAYER_1");
    EXPECT_EQ(settings().GetSettingList("PLAYER"),
              (std::vector<std::string>{"P_PLAYER_1", "P_PLAYER_2", "P_PLAYER_3"}));
    EXPECT_TRUE(settings().GetSettingList("NO_SUCH_SETTING").empty());
}

TEST_F(SettingManagerTest, NameSuffixesAreNeverStored) {
    create();
    // Key and value are both cut at the "<", so a caption key with its name marker can be passed
    // in as it is.
    settings().SetValue("PLAYER<NAME>", "P_PLAYER_2<NAME>");
    EXPECT_EQ(text("PLAYER"), "P_PLAYER_2");
    EXPECT_EQ(kv.HasKey("PLAYER<NAME>"), false);
    // The cut needs only the opening "<"; nothing has to close it.
    EXPECT_EQ(settings().GetValue("PLAYER<anything"), "P_PLAYER_2");
}

TEST_F(SettingManagerTest, TheKnownSettingsReachTheirListeners) {
    create();
    // The listener holds a reference to this local list, so it has to be disconnected before the
    // test returns.
    std::vector<std::string> heard;
    const auto id = settings().OnValueChanged.Connect(
        [&](const std::string& key, const std::string& value) { heard.push_back(key + "=" + value); });
    settings().SetValue("LANGUAGE", "JAPANESE");
    EXPECT_EQ(MenuStringManager::Instance().GetCurrentLanguage(), Language::Jp);
    EXPECT_EQ(MonsterNameManager::Instance().GetCurrentLanguage(), Language::Jp);
    // The value is stored and announced as given; only the language applied falls back to English.
    settings().SetValue("LANGUAGE", "KLINGON");  // anything but Japanese is English
    EXPECT_EQ(MenuStringManager::Instance().GetCurrentLanguage(), Language::En);
    settings().SetValue("VOLUME", "LARGE");
    EXPECT_FLOAT_EQ(SoundEffectManager::Instance().Volume(), 1.0f);
    settings().SetValue("HINT_DISPLAY", "HINT_DISPLAY_ON");
    EXPECT_TRUE(settings().IsHintDisplayOn());
    settings().SetValue("SOUND", "OFF");
    // One call for each SetValue, in the order made, including the language that is not known.
    EXPECT_EQ(heard, (std::vector<std::string>{"LANGUAGE=JAPANESE", "LANGUAGE=KLINGON", "VOLUME=LARGE",
                                               "HINT_DISPLAY=HINT_DISPLAY_ON", "SOUND=OFF"}));
    settings().OnValueChanged.Disconnect(id);
}

TEST_F(SettingManagerTest, CourseRecordKeysAreComposedFromPlayerGradeCategoryAndTitles) {
    create();
    struct Case {
        CourseParam course;
        std::string key;
    };
    // A normal course is player, grade, category, title and subtitle joined by underscores; an
    // empty subtitle still leaves the last underscore. Other categories stop after the category,
    // so the title "ANY" does not appear.
    const Case cases[] = {
        {normal(Grade::First, "ADDITION", "UP_TO_10"), "P_PLAYER_1_FIRST_GRADE_NORMAL_ADDITION_UP_TO_10"},
        {normal(Grade::Sixth, "FRACTIONS", ""), "P_PLAYER_1_SIXTH_GRADE_NORMAL_FRACTIONS_"},
        {special(Grade::Third, "RANDOM", "ANY"), "P_PLAYER_1_THIRD_GRADE_RANDOM"},
        {special(Grade::OverSeven, "WEAK_LETTERS", "ANY"), "P_PLAYER_1_OVER_SEVEN_WEAK_LETTERS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(settings().CourseRecordKey(c.course), c.key);
        settings().IncrementCourseClearedCount(c.course);
        settings().IncrementCourseClearedCount(c.course);
        EXPECT_EQ(kv.GetInt(c.key), 2);
        // Best score and cleared count are one stored number.
        settings().SetHightScore(c.course, 40);
        EXPECT_EQ(settings().GetCourseClearedCount(c.course), 40);
        EXPECT_EQ(settings().GetHighScore(c.course), 40);
    }
    // Courses outside "NORMAL" share one record per grade; so do normal courses with equal titles.
    settings().SetHightScore(special(Grade::Second, "RANDOM", "A"), 7);
    EXPECT_EQ(settings().GetHighScore(special(Grade::Second, "RANDOM", "B")), 7);
    CourseParam twin = normal(Grade::First, "ADDITION", "UP_TO_10");
    // The index is not part of the key, so moving a course within its grade keeps its record.
    twin.CourseEntry.NormalCourseIndex = 5;
    EXPECT_EQ(settings().GetHighScore(twin), 40);
    EXPECT_EQ(settings().GetHighScore(normal(Grade::First, "ADDITION", "UP_TO_20")), 0);
}

TEST_F(SettingManagerTest, ARecordKeyHoldingTextReadsAsZeroAndIsOverwritten) {
    create();
    const CourseParam course = normal(Grade::First, "A", "B");
    // The record is a number, so the text "12" is not parsed. It reads as 0, and the increment
    // below then stores the integer 1 over it.
    kv.SetString(settings().CourseRecordKey(course), "12");
    EXPECT_EQ(settings().GetHighScore(course), 0);
    settings().IncrementCourseClearedCount(course);
    EXPECT_EQ(kv.GetInt(settings().CourseRecordKey(course)), 1);
}

TEST_F(SettingManagerTest, LastGradeAndCourseAreKeptPerGrade) {
    create();
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::First);
    EXPECT_EQ(settings().GetLastPlayedCourseIndexInGrade(Grade::Sixth), 0);
    settings().SaveLastPlayedCourseAndGrade(Grade::Sixth, 4);
    // The last grade is stored under the bare player key, the same text that PLAYER holds as its
    // value. The last course uses player and grade, so each grade remembers its own.
    EXPECT_EQ(kv.GetInt("P_PLAYER_1"), 6);
    EXPECT_EQ(kv.GetInt("P_PLAYER_1_SIXTH_GRADE"), 4);
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::Sixth);
    EXPECT_EQ(settings().GetLastPlayedCourseIndexInGrade(Grade::Sixth), 4);
    // Moves the last grade on while the course remembered for the sixth grade stays at 4.
    settings().SaveLastPlayedCourseAndGrade(Grade::OverSeven, 1);
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::OverSeven);
    EXPECT_EQ(settings().GetLastPlayedCourseIndexInGrade(Grade::Sixth), 4);
    // All three lie outside the grade numbers 1 to 7 and so give the first grade.
    for (int stored : {0, 8, -3}) {
        kv.SetInt("P_PLAYER_1", stored);
        EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::First) << stored;
    }
}

TEST_F(SettingManagerTest, SwitchingThePlayerSwitchesAllProgressAndComesBack) {
    create();
    const CourseParam course = normal(Grade::Second, "T", "S");
    settings().SetHightScore(course, 30);
    settings().SaveLastPlayedCourseAndGrade(Grade::Third, 2);
    settings().SetActivePlayerName("Ken");
    settings().SetLetterStarCount("引", 3);
    // Cleared by hand, so that finding it true after the switch shows the switch itself set it.
    settings().IsCardRecordRelatedDataUpdated = false;

    settings().SetValue("PLAYER", "P_PLAYER_2");
    EXPECT_TRUE(settings().IsCardRecordRelatedDataUpdated);
    EXPECT_EQ(settings().GetHighScore(course), 0);
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::First);
    EXPECT_EQ(settings().GetActivePlayerName(), "");
    EXPECT_EQ(settings().GetLetterStarCount("引"), 0);
    // The second player's total is computed at the moment of the first switch, with no stars to
    // add up.
    EXPECT_EQ(text("P_PLAYER_2TOTAL_STARS_HAS_BEEN_ADDED"), "DONE");
    EXPECT_EQ(kv.GetInt("P_PLAYER_2_TOTAL_STARS"), 0);
    // Written under player 2 only; player 1 must still read 30 after switching back.
    settings().SetHightScore(course, 5);

    settings().SetValue("PLAYER", "P_PLAYER_1");
    EXPECT_EQ(settings().GetHighScore(course), 30);
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::Third);
    EXPECT_EQ(settings().GetActivePlayerName(), "Ken");
    EXPECT_EQ(settings().GetPlayerName("P_PLAYER_2"), "");
    EXPECT_EQ(kv.GetInt("P_PLAYER_2_SECOND_GRADE_NORMAL_T_S"), 5);
}

TEST_F(SettingManagerTest, TheStarTotalIsComputedOncePerPlayerOverGradesOneToFive) {
    // Stars of a player who was never selected: first-grade debug letters, the fifth and sixth grade,
    // and a first-grade letter outside the debug list (release mode is off).
    kv.SetInt("P_PLAYER_3一_STARS", 2);
    kv.SetInt("P_PLAYER_3二_STARS", 1);
    kv.SetInt("P_PLAYER_3圧_STARS", 4);
    kv.SetInt("P_PLAYER_3異_STARS", 50);
    kv.SetInt("P_PLAYER_3三_STARS", 70);
    // Player 1 is active at start-up, so the stars seeded for player 3 are not totalled until that
    // player is selected.
    create();
    settings().SetValue("PLAYER", "P_PLAYER_3");
    // 2 + 1 from the first grade and 4 from the fifth. The 50 belongs to the sixth grade, which
    // the total leaves out, and the 70 to a letter that is not in the debug list.
    EXPECT_EQ(settings().GetTotalStars(), 7);
    // Selected again, nothing is recomputed.
    kv.SetInt("P_PLAYER_3一_STARS", 9);
    // Leaves player 3 and returns, the occasion on which a total could be computed again. A
    // recount would give 9 + 1 + 4 = 14.
    settings().SetValue("PLAYER", "P_PLAYER_1");
    settings().SetValue("PLAYER", "P_PLAYER_3");
    EXPECT_EQ(settings().GetTotalStars(), 7);
    EXPECT_EQ(settings().GetLetterStarCount(""), 0);
}

TEST_F(SettingManagerTest, ClearRecordsZeroesOnlyTheActivePlayersSchoolRecords) {
    // Two courses in each school grade and one beyond; the third grade has no list at all.
    settings().SetCourseListSource([](Grade grade) {
        std::vector<CourseEntry> list;
        // An empty list for the third grade, although records for it are written below.
        if (grade == Grade::Third) return list;
        CourseEntry a;
        a.CourseTitleKey = "A";
        a.CourseSubTitleKey = "1";
        CourseEntry r;
        r.Category = "RANDOM";
        list = {a, r};
        return list;
    });
    create();
    std::vector<CourseParam> courses;
    for (Grade g : {Grade::First, Grade::Second, Grade::Third, Grade::Fourth, Grade::Fifth, Grade::Sixth,
                    Grade::OverSeven}) {
        courses.push_back(normal(g, "A", "1"));
        courses.push_back(special(g, "RANDOM", ""));
    }
    // Player 1 comes second so as to be the active one when the records are cleared; player 2 gets
    // the same data to compare with.
    for (const std::string player : {"P_PLAYER_2", "P_PLAYER_1"}) {
        settings().SetValue("PLAYER", player);
        for (const CourseParam& c : courses) settings().SetHightScore(c, 11);
        for (const char* letter : {"一", "二", "引", "異", "亜"}) settings().SetLetterStarCount(letter, 3);
    }
    // These, with the name, the start counter and the volume, are not school records and have to
    // survive the clearing.
    settings().SaveLastPlayedCourseAndGrade(Grade::Fifth, 3);
    settings().SetActivePlayerName("Mia");
    settings().IncrementAppStartCounter();
    settings().SetValue("VOLUME", "LARGE");
    // Five letters with three stars each; set by hand so that there is a total to bring down to
    // zero.
    kv.SetInt("P_PLAYER_1_TOTAL_STARS", 15);
    settings().IsCardRecordRelatedDataUpdated = false;

    settings().ClearRecords();

    EXPECT_TRUE(settings().IsCardRecordRelatedDataUpdated);
    for (const CourseParam& c : courses) {
        // Third-grade records survive: no course list told which courses the grade has.
        const bool kept = c.Grade == Grade::OverSeven || c.Grade == Grade::Third;
        EXPECT_EQ(settings().GetHighScore(c), kept ? 11 : 0) << settings().CourseRecordKey(c);
    }
    for (const char* letter : {"一", "二", "引", "異"})
        EXPECT_EQ(kv.GetInt(std::string("P_PLAYER_1") + letter + "_STARS"), 0);
    // This letter belongs to the grade beyond the sixth, which the clearing leaves alone.
    EXPECT_EQ(kv.GetInt("P_PLAYER_1亜_STARS"), 3);
    EXPECT_EQ(settings().GetTotalStars(), 0);
    // The marker stays, so the zeroed total counts as computed and is not worked out anew at the
    // next selection.
    EXPECT_EQ(text("P_PLAYER_1TOTAL_STARS_HAS_BEEN_ADDED"), "DONE");
    EXPECT_EQ(settings().GetLastPlayedGrade(), Grade::Fifth);
    EXPECT_EQ(settings().GetLastPlayedCourseIndexInGrade(Grade::Fifth), 3);
    EXPECT_EQ(settings().GetActivePlayerName(), "Mia");
    EXPECT_EQ(settings().GetAppStartCounter(), 1);
    EXPECT_EQ(text("VOLUME"), "LARGE");
    // Player 2 had the same records and stars, and all of them must still be there.
    settings().SetValue("PLAYER", "P_PLAYER_2");
    for (const CourseParam& c : courses) EXPECT_EQ(settings().GetHighScore(c), 11);
    EXPECT_EQ(settings().GetLetterStarCount("一"), 3);
}

TEST_F(SettingManagerTest, ClearRecordsWalksTheFullKanjiListsInReleaseMode) {
    // Switches from the debug letters to the full lists. The fixture's teardown resets it.
    ParamTable::Instance().IsReleaseMode = true;
    create();
    // No stars were stored beforehand, so a star key found afterwards was written by the clearing
    // itself. The third letter below is the one left out of the debug list in the star total test,
    // so it shows that the full list was used.
    settings().ClearRecords();
    // Every letter of grades one to six gets its key; the grade beyond does not.
    for (const char* letter : {"一", "二", "三", "引", "羽", "悪", "安", "愛", "案", "圧", "囲", "異", "遺"})
        EXPECT_EQ(kv.GetInt(std::string("P_PLAYER_1") + letter + "_STARS"), 0) << letter;
    EXPECT_FALSE(kv.HasKey("P_PLAYER_1亜_STARS"));
}

TEST_F(SettingManagerTest, CountersAndFlags) {
    create();
    EXPECT_EQ(settings().GetAppStartCounter(), 0);
    settings().IncrementAppStartCounter();
    settings().IncrementAppStartCounter();
    EXPECT_EQ(kv.GetInt("APP_START_COUNTER"), 2);
    settings().IncrementReviewSuggestCounter();
    EXPECT_EQ(kv.GetInt("REVIEW_SUGGEST_COUNTER"), 1);
    settings().IncrementCourseClearedDialogOpenedCounter();
    EXPECT_EQ(kv.GetInt("COURSE_CLEARED_D_OPENED_COUNTER"), 1);

    EXPECT_FALSE(settings().GetNoMoreReviewSuggestFlag());
    settings().SetNoMoreReviewSuggestFlag();
    // The number at the end belongs to the stored key. Changing it would make the flag read as
    // unset on existing installs.
    EXPECT_EQ(kv.GetInt("NO_MORE_REVIEW_SUGGEST_FLAG_201109"), 1);
    EXPECT_TRUE(settings().GetNoMoreReviewSuggestFlag());
    settings().SetNoMoreOtherAppSuggestFlag();
    EXPECT_EQ(kv.GetInt("NO_MORE_OTHER_APP_SUGGEST_FLAG_211125"), 1);
    // Flags are true only for exactly 1.
    kv.SetInt("NO_MORE_OTHER_APP_SUGGEST_FLAG_211125", 2);
    EXPECT_FALSE(settings().GetNoMoreOtherAppSuggestFlag());
    settings().SetNotificationSentFlag(true);
    EXPECT_EQ(kv.GetInt("NOTIFICATION_SENT"), 1);
    settings().SetNotificationSentFlag(false);
    // Clearing the flag stores 0 and does not remove the key.
    EXPECT_EQ(kv.GetInt("NOTIFICATION_SENT"), 0);

    EXPECT_EQ(settings().GetFirstPlayedYear(), 0);
    settings().SetFirstPlayedYear(2026);
    settings().SetFirstPlayedMonth(12);
    settings().SetFirstPlayedDay(25);
    EXPECT_EQ(kv.GetInt("FIRST_PLAYED_YEAR"), 2026);
    EXPECT_EQ(kv.GetInt("FIRST_PLAYED_MONTH"), 12);
    EXPECT_EQ(kv.GetInt("FIRST_PLAYED_DAY"), 25);

    // The interval alone is not enough: both figures stay at 2 while the delay is missing. Once
    // the delay is stored too, the pair is used, and a delay of 0 counts as stored.
    kv.SetInt("APP_OPEN_AD_INTERVAL", 5);
    AdFrequency f = settings().GetAppOpenAdFrequency();
    EXPECT_EQ(f.InitialDateDelay, 2);
    EXPECT_EQ(f.DateInterval, 2);
    kv.SetInt("APP_OPEN_AD_INI_DELAY", 0);
    f = settings().GetAppOpenAdFrequency();
    EXPECT_EQ(f.InitialDateDelay, 0);
    EXPECT_EQ(f.DateInterval, 5);
}

// A store left by a hand edit or damage may hold any number: counters stay at the top instead of
// wrapping to the bottom, and the star total is held at the largest number instead of turning negative.
TEST_F(SettingManagerTest, CountersAndTheStarTotalNeverWrap) {
    constexpr int32_t TOP = std::numeric_limits<int32_t>::max();
    kv.SetInt("APP_START_COUNTER", TOP);
    // Two letters at the maximum, so the sum overflows 32 bits as soon as the second is added.
    kv.SetInt("P_PLAYER_3一_STARS", TOP);
    kv.SetInt("P_PLAYER_3二_STARS", TOP);
    // Called after the seeding, but the sum is formed only when player 3 is selected below.
    create();
    settings().IncrementAppStartCounter();
    EXPECT_EQ(kv.GetInt("APP_START_COUNTER"), TOP);
    settings().SetValue("PLAYER", "P_PLAYER_3");
    EXPECT_EQ(settings().GetTotalStars(), TOP);
}

TEST_F(SettingManagerTest, WithoutASettingListEveryDefaultIsEmpty) {
    // Loads the kanji table while the data folder still points at the fixtures. The next line
    // moves to a folder without those tables, and Create still needs the letters for the star
    // total.
    KanjiGradeManager::Instance().GetAllLettersInGrade(Grade::First);  // that table must exist
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / "progress" / "fixtures" / "nowhere");
    LogCapture log;
    settings().Create(kv, "JAPANESE");
    // Language and sound do not come from the list on a first run: one follows the system, the
    // other is switched on. The volume has only its list default, which is now empty.
    EXPECT_EQ(kv.GetString("LANGUAGE"), "JAPANESE");
    EXPECT_EQ(kv.GetString("SOUND"), "ON");
    EXPECT_EQ(kv.GetString("VOLUME"), "");
    EXPECT_TRUE(log.HasError("Default value not found for VOLUME"));
}

TEST_F(SettingManagerTest, PlayerNamesShowInMenuStringsWithNameKeys) {
    create();
    MenuStringManager& strings = MenuStringManager::Instance();
    // Without a stored name the marker is dropped and only the caption with its number remains.
    EXPECT_EQ(strings.GetString("P_PLAYER_2<NAME>"), "Player 2");
    settings().SetValue("PLAYER", "P_PLAYER_2");
    settings().SetActivePlayerName("Yui");
    EXPECT_EQ(kv.GetString("P_PLAYER_2_NAME"), "Yui");
    // The caption is looked up with the current name each time, so a name set after the first
    // lookup shows at once. Player 1 has none and stays plain.
    EXPECT_EQ(strings.GetString("P_PLAYER_2<NAME>"), "Player 2:Yui");
    EXPECT_EQ(strings.GetString("P_PLAYER_1<NAME>"), "Player 1");
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(SettingManagerTest, PlayStatsAddUpPerTypeAndPlayerAndKeepTheLatestTimes) {
    create();
    const std::string player = settings().ActivePlayerKey();
    std::vector<int> many;
    // The values 0 to 39 in order, so that the first and last time kept tell exactly which ones
    // were dropped.
    for (int i = 0; i < 40; ++i) many.push_back(i);
    // After the type come answered, right and wrong, then the solve times in tenths. The arguments
    // after the list are year, month, day and the seconds played.
    settings().AddPlayStats({{"Sub", 3, 4, 1, {50, 60, 70}}, {"Add", 2, 2, 0, {10, 20}}}, 2026, 4, 8, 90);
    settings().AddPlayStats({{"Sub", 1, 1, 2, many}}, 2026, 4, 8, 45);
    // A play without any answers still adds its seconds to the day and adds no type.
    settings().AddPlayStats({}, 2026, 4, 9, 30);

    // In the order the types were first played, not sorted by name.
    EXPECT_EQ(settings().GetPlayedTypes(), (std::vector<std::string>{"Sub", "Add"}));
    const TypeStats sub = settings().GetTypeStats("Sub");
    // Sums over both plays: 3 + 1 answered, 4 + 1 right and 1 + 2 wrong.
    EXPECT_EQ(sub.Answered, 4);
    EXPECT_EQ(sub.Right, 5);
    EXPECT_EQ(sub.Wrong, 3);
    // Only the latest 30 solve times stay: the oldest ten of the second play and the whole first go.
    ASSERT_EQ(sub.RecentTenths.size(), SettingManager::NUM_RECENT_SOLVE_TIMES);
    EXPECT_EQ(sub.RecentTenths.front(), 10);
    EXPECT_EQ(sub.RecentTenths.back(), 39);
    // 90 + 45 seconds, since both plays fell on the same day; a day without play reads as zero.
    EXPECT_EQ(settings().GetPlaySeconds(2026, 4, 8), 135);
    EXPECT_EQ(settings().GetPlaySeconds(2026, 4, 9), 30);
    EXPECT_EQ(settings().GetPlaySeconds(2026, 4, 10), 0);
    // The keys as stored, for installs that read them later.
    EXPECT_EQ(kv.GetInt(player + "_TYPE_Sub_ANSWERED"), 4);
    // Month and day are padded to two digits, which keeps the key for a date unambiguous.
    EXPECT_EQ(kv.GetInt(player + "_PLAY_SECONDS_20260408"), 135);
    EXPECT_EQ(kv.GetString(player + "_TYPE_Add_TIMES"), "10,20");

    // Another player starts from nothing, and the first one's figures stay.
    const std::vector<std::string> players = settings().GetSettingList("PLAYER");
    // Fatal, since players[1] is read on the next line.
    ASSERT_GE(players.size(), 2u);
    settings().SetValue("PLAYER", players[1]);
    EXPECT_TRUE(settings().GetPlayedTypes().empty());
    EXPECT_EQ(settings().GetTypeStats("Sub").Answered, 0);
    // Back to the first player, whose totals must be neither cleared nor mixed with the other's.
    settings().SetValue("PLAYER", player);
    EXPECT_EQ(settings().GetTypeStats("Sub").Answered, 4);
}

}  // namespace
}  // namespace hm
