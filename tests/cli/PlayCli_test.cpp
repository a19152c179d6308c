/*
 * Plays whole games with the command-line tool's bot, reads its record store and renders monsters,
 * each time in a child process whose standard output and exit code are checked. The helper points
 * the child's data home at a chosen folder, so a test can look there for files that should or
 * should not have been made. Tests that need results to outlast one process pass the same --store
 * file to several runs. Reports are parsed as JSON, and a report that does not parse fails the
 * test by throwing.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/TempFolder.h"

namespace hm {
namespace {

struct CliResult {
    // Keeps -1 if the pipe never opened or the child did not exit normally, so it matches neither
    // success nor a refusal.
    int exitCode = -1;
    std::string out;
};

// Every run gets a data folder of its own unless told, so no test can reach the user's.
CliResult cli(const std::string& arguments, const std::filesystem::path& dataHome = {}) {
    // Declared at function level so that it outlives the child, which pclose waits for below.
    test::TempFolder scratch;
    const std::filesystem::path home = dataHome.empty() ? scratch.Path() : dataHome;
    // The variable is set for this one command only, and the single quotes keep spaces in the
    // paths intact. Stderr is dropped so that messages cannot mix with the JSON on stdout.
    const std::string command =
        "XDG_DATA_HOME='" + home.string() + "' '" + HATCHMATH_CLI_PATH + "' " + arguments + " 2>/dev/null";
    CliResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Reads the whole file in binary mode. A file that cannot be opened gives an empty string, so
// callers have to check the size themselves.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PlayCli, ABotPlayReportsItsOutcomeAndEverySoundAndLeavesTheGamesStoreAlone) {
    test::TempFolder home;
    // Accuracy 1 makes every bot answer right, which the zero wrong answers and the absent Missed
    // sound below rely on. The fixed seed makes the run repeatable.
    const CliResult run = cli(
        "play --types AdditionLessThan5 --play-time 6 --seed 4 --accuracy 1 --answer-delay 0.2", home.Path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The record went to a store in memory: the child's folder was not even made.
    EXPECT_FALSE(std::filesystem::exists(home / "hatchmath"));
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["finished"].get<bool>());
    EXPECT_GT(j["questions_answered"].get<int>(), 0);
    EXPECT_EQ(j["wrong_answers"].get<int>(), 0);
    EXPECT_GT(j["score"].get<int>(), 0);
    EXPECT_TRUE(j["high_score_stored"].get<bool>());
    // One Hit sound is expected for each point scored, so the two counts must agree exactly.
    EXPECT_EQ(j["sound_effects"]["Hit"].get<int>(), j["score"].get<int>());
    EXPECT_EQ(j["sound_effects"]["TimesUp"].get<int>(), 1);
    EXPECT_EQ(j["sound_effects"]["CountdownStart"].get<int>(), 1);
    // The store in memory starts without a record, so this first play already counts as a new
    // best.
    EXPECT_EQ(j["sound_effects"]["NewBestScore"].get<int>(), 1);
    EXPECT_FALSE(j["sound_effects"].contains("Missed"));
}

TEST(PlayCli, ABestScoreStoredByOnePlayIsReadByTheNextProcess) {
    test::TempFolder home;
    const std::string file = " --store '" + (home / "records.db").string() + "'";
    // Both plays use this same command line; the second only adds --accuracy 0. Store and course
    // are therefore the same, and the difference in the outcome comes from the answers.
    const std::string course =
        "play --types AdditionLessThan5 --play-time 5 --seed 8 --answer-delay 0.2" + file;
    const CliResult first = cli(course, home.Path());
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const int score = nlohmann::json::parse(first.out)["score"].get<int>();
    // The second play scores 0, so the first needs a real score for keeping the best one to mean
    // anything.
    ASSERT_GT(score, 1);

    // A third process reads the value back, which proves that it reached the file and not just the
    // memory of the play.
    const CliResult stored = cli("store get P_PLAYER_1_FIRST_GRADE_NORMAL__" + file, home.Path());
    ASSERT_EQ(stored.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(stored.out).get<int>(), score);

    // A play that scores nothing keeps the best score and still counts as one more clear.
    const CliResult second = cli(course + " --accuracy 0", home.Path());
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const nlohmann::json j = nlohmann::json::parse(second.out);
    EXPECT_EQ(j["score"].get<int>(), 0);
    EXPECT_FALSE(j["high_score_stored"].get<bool>());
    // The first play left the bare score in the record, and the second adds 1 for its clear. A
    // first score of 30 would be reported here as 31.
    EXPECT_EQ(j["course_record"].get<int>(), score + 1);
}

TEST(StoreCli, DumpsEveryKeyWithItsTypeAndGetsOne) {
    test::TempFolder home;
    const CliResult empty = cli("store dump", home.Path());
    ASSERT_EQ(empty.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(empty.out), nlohmann::json::object());
    EXPECT_FALSE(std::filesystem::exists(home / "hatchmath"));  // looking creates nothing

    const std::string file = " --store '" + (home / "records.db").string() + "'";
    // This play fills the file that the dump and the lookups below read.
    ASSERT_EQ(cli("play --types AdditionLessThan5 --play-time 2 --seed 1" + file, home.Path()).exitCode, 0);
    const CliResult dump = cli("store dump" + file, home.Path());
    ASSERT_EQ(dump.exitCode, 0);
    const nlohmann::json all = nlohmann::json::parse(dump.out);
    EXPECT_EQ(all["SETTING_INITIALIZED"], "DONE");
    EXPECT_EQ(all["PLAYER"], "P_PLAYER_1");
    EXPECT_TRUE(all["P_PLAYER_1_TOTAL_STARS"].is_number_integer());
    EXPECT_TRUE(all["P_PLAYER_1_FIRST_GRADE_NORMAL__"].is_number_integer());

    // The value is printed as JSON, so a string keeps its quotes and is followed by one newline.
    EXPECT_EQ(cli("store get SOUND" + file, home.Path()).out, "\"ON\"\n");
    // A well-formed request for an absent key ends with 1, while the malformed commands below end
    // with 2.
    EXPECT_EQ(cli("store get NO_SUCH_KEY" + file, home.Path()).exitCode, 1);
    EXPECT_EQ(cli("store", home.Path()).exitCode, 2);
    EXPECT_EQ(cli("store get", home.Path()).exitCode, 2);
    EXPECT_EQ(cli("store dump --bogus", home.Path()).exitCode, 2);
}

// In order: no types at all, an accuracy above 1, screenshots without a folder to put them in, and
// a type that does not exist.
TEST(PlayCli, RefusesBadArguments) {
    EXPECT_EQ(cli("play").exitCode, 2);
    EXPECT_EQ(cli("play --types AdditionLessThan5 --accuracy 2").exitCode, 2);
    EXPECT_EQ(cli("play --types AdditionLessThan5 --screenshot-every 1").exitCode, 2);
    EXPECT_EQ(cli("play --types NoSuchType --play-time 2").exitCode, 2);
}

// A play in which the bot never answered tested nothing, however cleanly it finished.
TEST(PlayCli, APlayWithoutAnswersIsAFailure) {
    // The bot would need 60 s for its first answer but the play lasts 2 s, so none can be given.
    const CliResult run = cli("play --types AdditionLessThan5 --play-time 2 --answer-delay 60");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    // The report is still printed although the exit code is 1, and it says the play ran to its
    // end.
    EXPECT_TRUE(j["finished"].get<bool>());
    EXPECT_EQ(j["bot_answers"].get<int>(), 0);
}

TEST(RenderMonsterCli, LevelsDrawDifferentLooks) {
    // A folder of its own: several checkouts may run this test at once.
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    const auto low = dir / "slime1.png", high = dir / "slime99.png", egg = dir / "egg.png";
    ASSERT_EQ(cli("render --monster SLIME --level 1 --size 256 --out '" + low.string() + "'").exitCode, 0);
    ASSERT_EQ(cli("render --monster SLIME --level 99 --size 256 --out '" + high.string() + "'").exitCode, 0);
    // Level 0 is the egg, the one level here that takes an egg skin.
    ASSERT_EQ(cli("render --monster SLIME --level 0 --egg-skin V3 --size 256 --out '" + egg.string() + "'")
                  .exitCode,
              0);
    const std::string a = slurp(low), b = slurp(high), c = slurp(egg);
    // Guards the comparisons below: two missing files would both read as empty strings.
    ASSERT_GT(a.size(), 1000u);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(cli("render --monster SLIME --level x --out '" + low.string() + "'").exitCode, 2);
}

}  // namespace
}  // namespace hm
