#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Resources.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "progress/SettingManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// The shipped setting list against what the code compares with and what the settings panel shows.
TEST(ShippedSettingList, OffersTheValuesTheGameKnowsEachWithACaption) {
    Resources::SetDataDir({});
    MemoryKeyValueStore store;
    SettingManager& settings = SettingManager::Instance();
    settings.Create(store, "ENGLISH");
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
    for (const auto& e : MenuStringManager::Instance().Entries())
        if (!e.en.empty() && !e.jp.empty()) captions.insert(e.Key);

    for (const auto& [key, values] : known) {
        SCOPED_TRACE(key);
        const auto list = settings.GetSettingList(key);
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), values);
        EXPECT_TRUE(values.count(settings.GetDefaultValue(key))) << settings.GetDefaultValue(key);
        EXPECT_TRUE(captions.count(key));
        for (const auto& v : list) EXPECT_TRUE(captions.count(v)) << v;
    }
    // Players are numbered keys of one caption, so each shows "Player n" and, once named, the name.
    const auto players = settings.GetSettingList("PLAYER");
    ASSERT_FALSE(players.empty());
    EXPECT_TRUE(std::find(players.begin(), players.end(), settings.GetDefaultValue("PLAYER")) !=
                players.end());
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i], "P_PLAYER_" + std::to_string(i + 1));
    EXPECT_TRUE(captions.count("P_PLAYER"));
    settings.Detach();
}

}  // namespace
}  // namespace hm
