/*
 * Runs the built command-line program through a shell and checks its catalogue output and exit
 * codes. runCli gathers standard output as lines, which the first test parses as one JSON object
 * each.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hm {
namespace {

std::vector<std::string> runCli(const std::string& arguments, int& exitCode) {
    // The program path is quoted, but the arguments are left for the shell to split. Error output
    // is discarded so it cannot mix with the JSON.
    const std::string command = std::string("'") + HATCHMATH_CLI_PATH + "' " + arguments + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string all;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) all.append(buffer, n);
    const int status = ::pclose(pipe);
    // A process ended by a signal has no exit status and reports -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    // Only text closed by a newline counts as a line: "a\nb" yields just "a".
    for (size_t nl = all.find('\n'); nl != std::string::npos; nl = all.find('\n', start)) {
        lines.push_back(all.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

TEST(CatalogueCli, ListsOneGradeInTheChosenLanguage) {
    int code = -1;
    const auto en = runCli("catalogue --grade 2", code);
    ASSERT_EQ(code, 0);
    const auto jp = runCli("catalogue --grade 2 --lang jp", code);
    ASSERT_EQ(code, 0);
    ASSERT_FALSE(en.empty());
    ASSERT_EQ(en.size(), jp.size());
    for (size_t i = 0; i < en.size(); ++i) {
        const auto e = nlohmann::json::parse(en[i]);
        const auto j = nlohmann::json::parse(jp[i]);
        EXPECT_EQ(e["grade"], 2);
        EXPECT_EQ(e["index"], static_cast<int>(i));
        EXPECT_GT(e["play_time"].get<int>(), 0);
        EXPECT_FALSE(e["types"].empty());
        EXPECT_EQ(e["monster"], j["monster"]);
        // A title that fell back to its key would read the same in both languages.
        EXPECT_NE(e["title"], j["title"]) << e["title"];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(e["title"].get<std::string>().rfind("COURSE_", 0), std::string::npos);
    }
    const auto all = runCli("catalogue", code);
    EXPECT_GT(all.size(), en.size());
}

TEST(CatalogueCli, RejectsBadArguments) {
    for (const char* args :
         {"catalogue --grade 0", "catalogue --grade 8", "catalogue --lang fr", "catalogue --x"}) {
        // Starting at -1 means a pipe that never opened cannot pass for the expected 2.
        int code = -1;
        runCli(args, code);
        EXPECT_EQ(code, 2) << args;
    }
}

}  // namespace
}  // namespace hm
