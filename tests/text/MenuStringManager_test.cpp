/*
 * Checks how menu texts are found by key, language, player number, player name and numbered
 * argument. The fixture writes its own small JSON table, points the resource folder at it and
 * reloads the one shared manager, so the lookups read those entries. Manager and folder setting
 * outlive a test, so the teardown puts back name source, language and folder and then reloads. The
 * last test maps setting words to a language and needs no table.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "core/Resources.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// A small table in a private data folder, so the lookups below do not depend on the shipped texts.
class MenuStringLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart, so a test running at the same time
        // in another process cannot remove a table this one still reads.
        dir = std::filesystem::temp_directory_path() /
              ("hm_menu_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "UiMenu");
        // The stream is a temporary that closes at the end of this statement, so the whole table
        // is on disk before the reload below.
        std::ofstream(dir / "UiMenu/menu_strings.json") << R"({"MenuStringEntries": [
            {"Key": "GREETING", "en": "Hello", "jp": "こんにちは"},
            {"Key": "P_W", "en": "Word", "jp": "ことば"},
            {"Key": "P_W_1A", "en": "Literal", "jp": "そのまま"},
            {"Key": "P", "en": "Bare", "jp": "ただの P"},
            {"Key": "P_PLAYER", "en": "Player", "jp": "プレイヤー"},
            {"Key": "DUP", "en": "first", "jp": "いち"},
            {"Key": "DUP", "en": "second", "jp": "に"},
            {"Key": "TRIPLE", "en": "a", "jp": "a"},
            {"Key": "TRIPLE", "en": "b", "jp": "b"},
            {"Key": "TRIPLE", "en": "c", "jp": "c"},
            {"Key": "NO_JP", "en": "only English"},
            {"Key": "ARGS", "en": "{0} and {1}", "jp": "{1} と {0}"}
        ]})";
        Resources::SetDataDir(dir);
        // The shared manager may still hold a table from an earlier test, so the reload has to
        // follow the change of folder.
        manager().Reload();
        manager().SetMenuLanguage(Language::En);
    }
    void TearDown() override {
        // A test may install a callback that refers to its own local variables. Those are gone by
        // now, so the callback must go before a later lookup can call it.
        manager().SetPlayerNameSource(nullptr);
        manager().SetMenuLanguage(Language::En);
        Resources::SetDataDir({});
        manager().Reload();
        std::filesystem::remove_all(dir);
    }
    static MenuStringManager& manager() { return MenuStringManager::Instance(); }

    std::filesystem::path dir;
};

TEST_F(MenuStringLookup, FollowsTheCurrentLanguageAndShowsMissingKeysAsThemselves) {
    LogCapture log;
    EXPECT_EQ(manager().GetString("GREETING"), "Hello");
    EXPECT_EQ(manager().GetString("CLEARED"), "CLEARED");
    EXPECT_EQ(manager().GetString(""), "");

    manager().SetMenuLanguage(Language::Jp);
    EXPECT_EQ(manager().GetMenuLanguage(), Language::Jp);
    EXPECT_EQ(manager().GetString("GREETING"), "こんにちは");
    EXPECT_EQ(manager().GetString("NO_JP"), "")
        << "an entry without Japanese gives the empty text, not the key";
    EXPECT_EQ(manager().GetString("CLEARED"), "CLEARED");

    manager().SetMenuLanguage(Language::En);
    EXPECT_EQ(manager().GetString("GREETING"), "Hello");
    EXPECT_TRUE(log.Errors().empty()) << "a missing menu key is not an error";
}

// A key whose first part is P and whose last part is all digits loses that last part for the
// lookup, and the digits return after a space. One P_W entry thus serves any player number: P_W_12
// finds "Word" and gives "Word 12".
TEST_F(MenuStringLookup, NumberedPlayerKeysShareOneCaption) {
    struct Case {
        const char* key;
        const char* en;
    };
    const Case cases[] = {
        {"P_W_12", "Word 12"},       // looked up as P_W, number appended
        {"P_W_1A", "Literal"},       // last part not all digits: looked up unchanged
        {"P_W_007", "Word 007"},     // the digits are shown as written
        {"P_12", "Bare 12"},         // only the first and last parts take part
        {"X_W_12", "X_W_12"},        // not a P key: unchanged, and missing
        {"P_W_", "P_W_"},            // an empty last part is not a number
        {"P_NOPE_3", "P_NOPE_3 3"},  // a missing caption shows the key asked for, then the number
    };
    for (const auto& c : cases) EXPECT_EQ(manager().GetString(c.key), c.en) << c.key;
    manager().SetMenuLanguage(Language::Jp);
    EXPECT_EQ(manager().GetString("P_W_12"), "ことば 12");
}

// A key with n entries gives n - 1 messages: one for DUP, two for TRIPLE. The first lookup reports
// DUP alone although TRIPLE is repeated too, so the check belongs to the lookup of a key, not to
// the loading of the table.
TEST_F(MenuStringLookup, DuplicateKeysUseTheLastEntryAndLogEachExtraMatch) {
    LogCapture log;
    EXPECT_EQ(manager().GetString("DUP"), "second");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Multiple keys found:DUP"});

    // The capture keeps adding messages, so without this the DUP message would still be in the
    // list compared next.
    log.Clear();
    EXPECT_EQ(manager().GetString("TRIPLE"), "c");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Multiple keys found:TRIPLE", "Multiple keys found:TRIPLE"}));
}

// The part before the tag serves twice. For P_PLAYER_2 the number rule gives the caption "Player
// 2", then the name source receives the whole P_PLAYER_2, and a name that is not empty follows
// after a colon.
TEST_F(MenuStringLookup, NameKeysAppendTheStoredPlayerName) {
    // Before the settings store provides names, the caption stands alone.
    EXPECT_EQ(manager().GetString("P_PLAYER_2<NAME>"), "Player 2");

    std::vector<std::string> asked;
    manager().SetPlayerNameSource([&](const std::string& playerKey) {
        asked.push_back(playerKey);
        return playerKey == "P_PLAYER_2" ? std::string("Ken") : std::string();
    });
    EXPECT_EQ(manager().GetString("P_PLAYER_2<NAME>"), "Player 2:Ken");
    EXPECT_EQ(manager().GetString("P_PLAYER_3<NAME>"), "Player 3") << "no stored name: caption alone";
    EXPECT_EQ(manager().GetString("GREETING<NAME>trailing"), "Hello") << "everything from <NAME> on is cut";
    EXPECT_EQ(manager().GetString("<NAME>"), "");
    // Four tagged lookups asked only three times, since an empty key never reaches the source.
    // GREETING is in the list, so the source is also asked about keys that are not player keys.
    EXPECT_EQ(asked, (std::vector<std::string>{"P_PLAYER_2", "P_PLAYER_3", "GREETING"}));
    EXPECT_EQ(manager().GetString("P_PLAYER_2"), "Player 2") << "without <NAME> no name is asked for";
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(MenuStringLookup, FormatFillsNumberedPlaceholdersOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    // In "{{0}}" the first brace is followed by another brace and stays as text, the inner {0}
    // becomes q and the last brace stays, which gives "{q}". The long row of nines must neither
    // throw nor wrap round to a valid index.
    const Case cases[] = {
        {"{0} + {1} = {2}", {"3", "4", "7"}, "3 + 4 = 7"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0} and {3}", {"x"}, "x and {3}"},  // no argument: left as written
        {"{x} {} {0", {"y"}, "{x} {} {0"},    // not placeholders
        {"{99999999999999999999}", {"z"}, "{99999999999999999999}"},
        {"{{0}}", {"q"}, "{q}"},
        {"3m{0}cm", {"20"}, "3m20cm"},
    };
    for (const auto& c : cases) EXPECT_EQ(MenuStringManager::Format(c.text, c.args), c.expected) << c.text;

    // The text is looked up first and filled afterwards. Arguments go by number, not by position,
    // so a translation may reorder them without any change in the caller.
    EXPECT_EQ(manager().GetString("ARGS", {"red", "blue"}), "red and blue");
    manager().SetMenuLanguage(Language::Jp);
    EXPECT_EQ(manager().GetString("ARGS", {"red", "blue"}), "blue と red");
}

TEST_F(MenuStringLookup, AMissingTableStopsWithTheResourceName) {
    std::filesystem::remove(dir / "UiMenu/menu_strings.json");
    // The reload drops the table read earlier. It stands outside the try block because the error
    // is expected from the lookup, not from here.
    manager().Reload();
    try {
        manager().GetString("GREETING");
        FAIL() << "lookup without a table";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("UiMenu/menu_strings"), std::string::npos) << e.what();
    }
}

// The comparison is exact, including case; the other words tried, even the empty one, fall back to
// English.
TEST(MenuStringLanguage, OnlyJapaneseSelectsJapanese) {
    EXPECT_EQ(MenuStringManager::StringToLanguage("JAPANESE"), Language::Jp);
    EXPECT_EQ(MenuStringManager::StringToLanguage("ENGLISH"), Language::En);
    EXPECT_EQ(MenuStringManager::StringToLanguage("japanese"), Language::En);
    EXPECT_EQ(MenuStringManager::StringToLanguage(""), Language::En);
}

}  // namespace
}  // namespace hm
