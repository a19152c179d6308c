// The phone kills the game whenever it likes: the real game plays courses (the bot answering,
// replaying or moving on from each course-cleared dialog) and is killed with SIGKILL at random
// moments around its results. After every kill the store must pass SQLite's integrity check, say
// nothing of damage, and hold every record a result or course-cleared dialog showed before the kill.
// HATCHMATH_KILL_ROUNDS asks for a longer run, HATCHMATH_KILL_SEED for another sequence.
#include <gtest/gtest.h>

#include <thread>

#include "GameProcess.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// Grade one from its stored course on: each play's dialog replays the course or (now and then)
// moves to the next, so the kills meet course records and the grade's course index being written.
std::string killScript(Random& random) {
    std::string steps = R"({"steps": [
        {"wait": 1.5}, {"home": 10}, {"tap": "GradeButton1"},
        {"until": {"panel": "CourseSelectPanel", "dialog": ""}},
        {"bot": {"accuracy": 0.9, "delay": 0.1}},
        {"tap": "StartButton"})";
    for (int play = 0; play < 12; ++play)
        steps +=
            std::string(R"(, {"until": {"dialog": "CourseClearedDialog", "timeout": 120}}, {"wait": 0.3},)") +
            R"({"tap": ")" + (random.Chance(0.25) ? "NextButton" : "ReplayButton") + R"("})";
    return steps + R"(, {"wait": 600}]})";
}

TEST(GameKill, EveryRecordShownBeforeASigkillIsOnDiskAndTheStoreIsSound) {
    const long rounds = test::EnvNumber("HATCHMATH_KILL_ROUNDS", 8);
    const long seed = test::EnvNumber("HATCHMATH_KILL_SEED", 20261225);
    SCOPED_TRACE("HATCHMATH_KILL_SEED=" + std::to_string(seed));
    const auto dir = test::GameTestFolder();
    Random random(static_cast<uint64_t>(seed));
    // The highest record each key was shown with, over every round so far.
    std::map<std::string, int> shown;
    int shownTotal = 0;
    for (long round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::GameProcess game(dir, killScript(random),
                               {{"--forced-play-time", "2", "--seed", std::to_string(round + 1)}, {}});
        ASSERT_TRUE(game.Started());
        // Kills land anywhere from start-up to a few plays in, often right after a result showed
        // (while its records are being written) and sometimes mid-play.
        const int waitForShown = random.Range(0, 2);
        const auto after = std::chrono::milliseconds(random.Range(0, 1000));
        // A sanitised build on a busy machine can take minutes to reach a result.
        const auto deadline = std::chrono::steady_clock::now() + 540s;
        bool alive = true;
        while (alive && game.ShownCount() < waitForShown && std::chrono::steady_clock::now() < deadline)
            alive = game.ReadFor(100ms);
        ASSERT_TRUE(alive) << "the game ended before it was killed:\n" << game.Text();
        ASSERT_GE(game.ShownCount(), waitForShown) << game.Text();
        std::this_thread::sleep_for(after);
        EXPECT_EQ(game.Kill(), -SIGKILL) << game.Text();
        for (const auto& [key, record] : game.Shown()) {
            shown[key] = std::max(shown[key], record);
            ++shownTotal;
        }

        LogCapture log;
        SqliteKeyValueStore store(test::StoreFile(dir));
        ASSERT_TRUE(store.IsPersistent()) << (log.Errors().empty() ? "" : log.Errors().front());
        ASSERT_TRUE(store.SetAsidePath().empty()) << "the store was set aside: " << store.SetAsidePath();
        ASSERT_EQ(store.IntegrityCheck(), "ok");
        ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
        // Records only grow in this script (replays add to the count, "next" moves on): what was
        // shown is on disk, or something above it written after it.
        for (const auto& [key, record] : shown)
            ASSERT_GE(store.GetInt(key).value_or(-1), record) << key << " after the kill:\n" << game.Text();
    }
    // The kills did meet results: a run that never got that far would prove nothing.
    EXPECT_GT(shownTotal, static_cast<int>(rounds)) << "records shown before the kills";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hm
