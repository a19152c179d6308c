// A short soak: plays back to back in one process must leave no more views, handles or sounding
// voices behind than the plays before them, and every play must end with the bot's answers typed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace hm {
namespace {

TEST(SoakCli, BackToBackPlaysLeaveNothingBehind) {
    const std::string command = std::string("'") + HATCHMATH_CLI_PATH +
                                "' soak --plays 20 --play-time 4 --sample-every 4 --warm-up 4";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;

    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 6u) << out;  // five samples and the summary
    const nlohmann::json& summary = lines.back();
    EXPECT_EQ(summary["unfinished"], 0);
    EXPECT_EQ(summary["abandoned"], 0);
    EXPECT_GT(summary["answers"].get<int>(), 20);
    // Every sample after warm-up, not only the last: a count that grows and falls back still leaks
    // between plays.
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        EXPECT_LE(lines[i]["views"], lines[1]["views"]) << lines[i];
        EXPECT_LE(lines[i]["handles"], lines[1]["handles"]) << lines[i];
        EXPECT_EQ(lines[i]["voices"], 0) << lines[i];
    }
}

}  // namespace
}  // namespace hm
