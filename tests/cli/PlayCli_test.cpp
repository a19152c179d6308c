#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace hm {
namespace {

struct CliResult {
    int exitCode = -1;
    std::string out;
};

CliResult cli(const std::string& arguments) {
    const std::string command = std::string("'") + HATCHMATH_CLI_PATH + "' " + arguments + " 2>/dev/null";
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

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PlayCli, ABotPlayReportsItsOutcomeAndEverySound) {
    const CliResult run =
        cli("play --types AdditionLessThan5 --play-time 6 --seed 4 --accuracy 1 --answer-delay 0.2");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["finished"].get<bool>());
    EXPECT_GT(j["questions_answered"].get<int>(), 0);
    EXPECT_EQ(j["wrong_answers"].get<int>(), 0);
    EXPECT_GT(j["score"].get<int>(), 0);
    EXPECT_TRUE(j["high_score_stored"].get<bool>());
    EXPECT_EQ(j["sound_effects"]["Hit"].get<int>(), j["score"].get<int>());
    EXPECT_EQ(j["sound_effects"]["TimesUp"].get<int>(), 1);
    EXPECT_EQ(j["sound_effects"]["CountdownStart"].get<int>(), 1);
    EXPECT_FALSE(j["sound_effects"].contains("Missed"));
}

TEST(PlayCli, RefusesBadArguments) {
    EXPECT_EQ(cli("play").exitCode, 2);
    EXPECT_EQ(cli("play --types AdditionLessThan5 --accuracy 2").exitCode, 2);
    EXPECT_EQ(cli("play --types AdditionLessThan5 --screenshot-every 1").exitCode, 2);
    EXPECT_EQ(cli("play --types NoSuchType --play-time 2").exitCode, 2);
}

// A play in which the bot never answered tested nothing, however cleanly it finished.
TEST(PlayCli, APlayWithoutAnswersIsAFailure) {
    const CliResult run = cli("play --types AdditionLessThan5 --play-time 2 --answer-delay 60");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["finished"].get<bool>());
    EXPECT_EQ(j["bot_answers"].get<int>(), 0);
}

TEST(RenderMonsterCli, LevelsDrawDifferentLooks) {
    // Other checkouts run the same tests at the same time: the folder is this process's own.
    const auto dir =
        std::filesystem::temp_directory_path() / ("hatchmath_render_monster_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto low = dir / "slime1.png", high = dir / "slime99.png", egg = dir / "egg.png";
    ASSERT_EQ(cli("render --monster SLIME --level 1 --size 256 --out '" + low.string() + "'").exitCode, 0);
    ASSERT_EQ(cli("render --monster SLIME --level 99 --size 256 --out '" + high.string() + "'").exitCode, 0);
    ASSERT_EQ(cli("render --monster SLIME --level 0 --egg-skin V3 --size 256 --out '" + egg.string() + "'")
                  .exitCode,
              0);
    const std::string a = slurp(low), b = slurp(high), c = slurp(egg);
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(cli("render --monster SLIME --level x --out '" + low.string() + "'").exitCode, 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hm
