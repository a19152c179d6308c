// The disk fills up in the middle of a play: the real game, with its files held to a size they
// soon outgrow (RLIMIT_FSIZE: a write past it fails as on a full disk), must finish its plays, say
// once that progress cannot be saved, and leave on disk everything it had written before.
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

// From the main menu, plays of grade one's courses one after another (the bot answering), then back to
// the main menu.
std::string plays(int count) {
    std::string steps = R"({"steps": [
        {"wait": 1.5}, {"home": 10}, {"tap": "GradeButton1"},
        {"until": {"panel": "CourseSelectPanel", "dialog": ""}},
        {"bot": {"accuracy": 1.0, "delay": 0.1}}, {"tap": "StartButton"})";
    for (int i = 0; i < count; ++i)
        steps +=
            std::string(R"(, {"until": {"dialog": "CourseClearedDialog", "timeout": 120}}, {"wait": 0.4},)") +
            R"({"tap": ")" + (i + 1 < count ? "NextButton" : "ExitButton") + R"("})";
    return steps + R"(, {"until": {"panel": "CourseSelectPanel", "dialog": ""}}, {"home": 10}]})";
}

bool saysProgressIsLost(const std::string& line) {
    return line.find("Store") != std::string::npos &&
           (line.find("cannot be written") != std::string::npos || line.find("failed") != std::string::npos ||
            line.find("will not be kept") != std::string::npos);
}

TEST(GameFullDisk, TheGamePlaysOnSaysSoOnceAndKeepsWhatWasWrittenBefore) {
    const auto dir = test::GameTestFolder();
    const std::vector<std::string> args = {"--forced-play-time", "2", "--seed", "5"};
    // The store as an earlier run left it: set up by a start, holding a child's record.
    test::GameProcess first(dir, R"({"steps": [{"wait": 1.5}]})", {args, {}});
    ASSERT_EQ(first.Wait(), 0) << first.Text();
    std::vector<std::pair<std::string, int>> before = {
        {"P_PLAYER_1_SECOND_GRADE_NORMAL_COURSE_G2_01_TITLE_COURSE_G2_01_SUBTITLE", 41}};
    {
        SqliteKeyValueStore earlier(test::StoreFile(dir));
        for (const auto& [key, record] : before) earlier.SetInt(key, record);
    }

    // The second run's files may grow a little past SQLite's 32 KiB shared-memory file: its journal
    // holds about eight writes, fewer than three plays make, so a play's write is the first to fail.
    const auto db = test::StoreFile(dir);
    const rlim_t limit = 33 * 1024;
    ASSERT_LT(std::filesystem::file_size(db), limit);
    test::GameProcess full(dir, plays(3), {args, limit});
    ASSERT_EQ(full.Wait(), 0) << full.Text();
    ASSERT_FALSE(full.Lines.empty());
    EXPECT_NE(full.Lines.back().find("\"end\":\"steps\""), std::string::npos) << full.Text();
    size_t said = full.Lines.size();
    int sayings = 0;
    for (size_t i = 0; i < full.Lines.size(); ++i)
        if (saysProgressIsLost(full.Lines[i])) {
            said = std::min(said, i);
            ++sayings;
        }
    EXPECT_EQ(sayings, 1) << full.Text();
    // Every play still showed its result (three values each), on a store that ends in memory.
    EXPECT_EQ(full.Shown().size(), 9u) << full.Text();

    LogCapture log;
    SqliteKeyValueStore store(db);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.SetAsidePath().empty()) << store.SetAsidePath();
    EXPECT_EQ(store.IntegrityCheck(), "ok");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (const auto& [key, record] : before) EXPECT_GE(store.GetInt(key).value_or(-1), record) << key;
    // What the full run showed before it said it could not save is on disk too.
    for (const auto& [key, record] : full.Shown(said))
        EXPECT_GE(store.GetInt(key).value_or(-1), record) << key;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hm
