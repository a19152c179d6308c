// The real game writes its usage log as it plays, and the log holds only the events the game reports
// with their own parameters: never the player's name, never an answer.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "TempFolder.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/usage/JsonLinesUsageLog.h"

#ifdef HATCHMATH_GAME_PATH
namespace hm {
namespace {

TEST(GameStart, UsageLogHoldsTheStartAndTheCardsButNeitherTheNameNorAnAnswer) {
    test::TempFolder folder;
    const auto data = folder / "data";
    const std::string name = "ひみつ";
    {
        std::filesystem::create_directories(data / "hatchmath");
        SqliteKeyValueStore store(data / "hatchmath" / "settings.db");
        store.SetString("P_PLAYER_1_NAME", name);
    }
    // A whole play answered by the bot, through to the course-cleared dialog.
    std::ofstream(folder / "script.json") << R"({"steps": [
        {"wait": 1.5}, {"tap": "GradeButton1"}, {"wait": 1.0}, {"tap": "StartButton"},
        {"bot": {"accuracy": 0.7, "delay": 0.2}}, {"wait": 14.0}, {"bot": false}
    ]})";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
        data.string() + "' '" HATCHMATH_GAME_PATH "' --forced-play-time 4 --script '" +
        (folder / "script.json").string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const auto file = data / "hatchmath" / "usage.jsonl";
    std::ifstream in(file);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(all.find(name), std::string::npos) << all;

    // Each event with exactly the parameters it is defined with; anything else would be a leak.
    const std::map<std::string, std::set<std::string>> allowed{
        {"game_start", {}},
        {"collected_cards", {"1", "2", "3", "4", "5", "6"}},
        {"push_notification", {"clicked"}},
        {"rate_response", {"result"}},
        {"social_share", {"share_type", "network", "img"}},
    };
    std::multiset<std::string> names;
    for (const std::string& line : JsonLinesUsageLog::ReadLines(file)) {
        const auto event = nlohmann::json::parse(line);
        const std::string eventName = event["event"];
        names.insert(eventName);
        ASSERT_TRUE(allowed.count(eventName)) << line;
        std::set<std::string> keys;
        for (const auto& [key, value] : event["params"].items()) {
            keys.insert(key);
            EXPECT_TRUE(value.is_string()) << line;
        }
        EXPECT_EQ(keys, allowed.at(eventName)) << line;
    }
    EXPECT_EQ(names.count("game_start"), 1u) << all;
    EXPECT_EQ(names.count("collected_cards"), 1u) << all;
}

}  // namespace
}  // namespace hm
#endif
