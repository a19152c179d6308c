/*
 * Checks the setting list from both ends: that the shipped one offers exactly the values the game
 * knows, each with a caption in both languages, and that a malformed one is refused as a whole
 * with a message naming file and entry. SettingManager is a single shared object that is attached
 * to a store by Create. Each store here is local to its test, so Detach has to come before the
 * test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "platform/TempFolder.h"
#include "progress/SettingManager.h"
#include "text/KanjiGradeManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// The shipped setting list against what the code compares with and what the settings panel shows.
TEST(ShippedSettingList, OffersTheValuesTheGameKnowsEachWithACaption) {
    Resources::SetDataDir({});
    MemoryKeyValueStore store;
    SettingManager& settings = SettingManager::Instance();
    settings.Create(store, "ENGLISH");
    // The values the game knows, by setting. A value added to the shipped list must be added here
    // as well, and needs a menu string of its own.
    const std::map<std::string, std::set<std::string>> known{
        {"LANGUAGE", {"JAPANESE", "ENGLISH"}},
        {"SOUND", {"ON", "OFF"}},
        {"VOLUME", {"LARGE", "MEDIUM", "SMALL"}},
        {"HINT_DISPLAY", {"HINT_DISPLAY_ON", "HINT_DISPLAY_OFF"}},
        {"NOTIFICATIONS",
         {"NO_NOTIFICATION", "NOTIFY_EVERY_DAY", "NOTIFY_EVERY_2_DAYS", "NOTIFY_EVERY_3_DAYS",
          "NOTIFY_EVERY_5_DAYS", "NOTIFY_EVERY_7_DAYS"}},
    };
    std::set<std::string> captions;
    // A key counts as captioned only when both the English and the Japanese text are filled in.
    for (const auto& e : MenuStringManager::Instance().Entries())
        if (!e.en.empty() && !e.jp.empty()) captions.insert(e.Key);

    for (const auto& [key, values] : known) {
        SCOPED_TRACE(key);
        const auto list = settings.GetSettingList(key);
        // Comparing as sets catches a value too many as well as one missing, but says nothing
        // about their order.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), values);
        EXPECT_TRUE(values.count(settings.GetDefaultValue(key))) << settings.GetDefaultValue(key);
        EXPECT_TRUE(captions.count(key));
        for (const auto& v : list) EXPECT_TRUE(captions.count(v)) << v;
    }
    // Players are numbered keys of one caption, so each shows "Player n" and, once named, the name.
    const auto players = settings.GetSettingList("PLAYER");
    // With no players the loop below would pass without checking anything.
    ASSERT_FALSE(players.empty());
    EXPECT_TRUE(std::find(players.begin(), players.end(), settings.GetDefaultValue("PLAYER")) !=
                players.end());
    // The keys are numbered from one without gaps: index 0 must be P_PLAYER_1.
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i], "P_PLAYER_" + std::to_string(i + 1));
    EXPECT_TRUE(captions.count("P_PLAYER"));
    settings.Detach();
}

TEST(SettingList, EveryMalformedEntryIsRefusedNamingTheFileAndTheEntry) {
    // Entries count from zero in the messages. In the last case the first entry is fine and the
    // fault is in the second, hence [1].
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"SettingListEntries": {"Key": "SOUND"}})", "SettingListEntries: expected a list"},
        {R"({"SettingListEntries": [{"Key": "SOUND"}, 7]})", "SettingListEntries[1]: expected an object"},
        {R"({"SettingListEntries": [{"Key": 1}]})", "SettingListEntries[0].Key"},
        {R"({"SettingListEntries": [{"Key": "SOUND", "DefaultValue": ["ON"]}]})", "[0].DefaultValue"},
        {R"({"SettingListEntries": [{"Key": "A"}, {"Key": "SOUND", "Selection2": 5}]})", "[1].Selection2"},
    };
    for (const auto& c : cases) {
        try {
            SettingManager::ParseSettingList(nlohmann::json::parse(c.json), "UiMenu/setting_lists");
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("UiMenu/setting_lists"), std::string::npos) << e.what();
        }
    }
}

// A list refused at its last entry must not leave the entries before it in force: the game runs on
// no list at all (every default empty) and says why, rather than on part of one.
TEST(SettingList, ARefusedListIsNotHalfLoaded) {
    namespace fs = std::filesystem;
    // The fixture store is copied to a temporary folder, because its setting list is about to be
    // overwritten and other tests read the original.
    test::TempFolder data;
    fs::copy(fs::path(HATCHMATH_TEST_DIR) / "progress" / "fixtures" / "store", data.Path(),
             fs::copy_options::recursive);
    // The VOLUME entry is well formed and comes first; only the second entry is wrong, with an
    // object where a selection should be a text. A loader that stored entries while reading would
    // keep VOLUME.
    std::ofstream(data / "UiMenu/setting_lists.json", std::ios::trunc)
        << R"({"SettingListEntries": [{"Key": "VOLUME", "DefaultValue": "SMALL"}, {"Key": "SOUND", "Selection1": {}}]})";
    Resources::SetDataDir(data.Path());
    MenuStringManager::Instance().Reload();
    KanjiGradeManager::Instance().Reload();
    // Has to exist before Create, which is where the list is read and the error logged.
    LogCapture log;
    MemoryKeyValueStore store;
    SettingManager& settings = SettingManager::Instance();
    settings.Create(store, "ENGLISH");
    EXPECT_EQ(settings.GetSettingListTable().SettingListEntries.size(), 0u);
    // Not "SMALL", although that entry was readable.
    EXPECT_EQ(settings.GetDefaultValue("VOLUME"), "");
    EXPECT_EQ(
        log.CountErrorsStartingWith("Setting list unreadable: UiMenu/setting_lists: SettingListEntries[1]"),
        1);
    settings.Detach();
    // The managers are shared by the whole process, so they are pointed away from the temporary
    // folder and reloaded before other tests use them.
    Resources::SetDataDir({});
    MenuStringManager::Instance().Reload();
    KanjiGradeManager::Instance().Reload();
}

}  // namespace
}  // namespace hm
