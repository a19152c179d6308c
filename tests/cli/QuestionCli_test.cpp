/*
 * Checks the question commands of the command-line tool: drawing single questions, building a
 * course, listing the types and validating the data files. The shared helper runs the tool in a
 * shell and cuts its standard output into lines, which the tests then parse one by one as JSON or
 * search for text. A table covers exit codes and line counts, and the separate tests compare runs
 * with each other or with the generator linked into the test. For validation, an environment
 * variable points the child at a damaged data folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

struct CliRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// The environment text is put in front of the command, where the shell reads NAME='value' as a
// setting for that command alone. Stderr is discarded, so lines holds standard output only.
CliRun runCli(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" + HATCHMATH_CLI_PATH + "' " + arguments + " 2>/dev/null";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string current;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) current.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    // Only text that ends in a newline becomes a line: "a\nb" gives just "a". An empty output
    // gives no lines, while a blank line counts as an empty one.
    for (size_t nl = current.find('\n'); nl != std::string::npos; nl = current.find('\n', start)) {
        run.lines.push_back(current.substr(start, nl - start));
        start = nl + 1;
    }
    return run;
}

struct CliCase {
    const char* name;
    const char* arguments;
    int exitCode;
    int lines;  // stdout lines, each a JSON object when the command succeeds
};

// Carries one table row per test; the row's name becomes the test's name.
class QuestionCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(QuestionCli, ExitCodeAndOutputLines) {
    const CliCase& c = GetParam();
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(static_cast<int>(run.lines.size()), c.lines) << c.arguments;
    // Refused commands have had their empty output checked by the line count, so there is nothing
    // to parse.
    if (c.exitCode != 0) return;
    for (const std::string& line : run.lines) {
        // With exceptions turned off, bad JSON gives a discarded value that is not an object, so
        // the assertion can show the offending line.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        // Lines come in two shapes: the questions command writes params, type and format, and the
        // course command writes the longer names checked in the other branch.
        if (j.contains("params")) {
            EXPECT_TRUE(j["params"].contains("OUT1")) << line;
            EXPECT_TRUE(j["type"].is_string() && j["format"].is_string()) << line;
        } else {
            EXPECT_TRUE(j["QuestionParams"].contains("OUT1")) << line;
            EXPECT_TRUE(j["FormatName"].is_string() && j["AnswerInputType"].is_string()) << line;
            EXPECT_GE(j["CalcLoad"].get<int>(), 1) << line;
        }
    }
}

// A course has 500 lines even though its list repeats a type. Among the refusals, 3x has a valid
// number in front of stray text, and the trailing comma in "AddUpTo10," leaves an empty second
// type.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionCli,
    ::testing::Values(
        CliCase{"OneQuestionByDefault", "questions --type AdditionLessThan5 --seed 1", 0, 1},
        CliCase{"Count", "questions --type Column3DigitTimes2DigitWCarryUp --count 7 --seed 2 --lang jp", 0,
                7},
        CliCase{"Course", "course --types AdditionLessThan5,SubtractionLessThan5,AdditionLessThan5 --seed 3",
                0, 500},
        CliCase{"UnknownType", "questions --type NoSuchType", 2, 0},
        CliCase{"MissingType", "questions --count 2", 2, 0},
        CliCase{"ZeroCount", "questions --type AddUpTo10 --count 0", 2, 0},
        CliCase{"CountNotANumber", "questions --type AddUpTo10 --count 3x", 2, 0},
        CliCase{"UnknownOption", "questions --type AddUpTo10 --colour red", 2, 0},
        CliCase{"UnknownLanguage", "questions --type AddUpTo10 --lang fr", 2, 0},
        CliCase{"BadSeed", "course --types AddUpTo10 --seed -4", 2, 0},
        CliCase{"CourseUnknownType", "course --types AddUpTo10,Nope", 2, 0},
        CliCase{"CourseEmptyType", "course --types AddUpTo10,", 2, 0}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

TEST(QuestionCliCommands, TypesListsTheWholeDispatchTable) {
    const CliRun run = runCli("types");
    EXPECT_EQ(run.exitCode, 0);
    // Compares the whole lists, so a missing, extra, repeated or reordered type fails.
    EXPECT_EQ(run.lines, QuestionGenerator::AllTypes());
}

TEST(QuestionCliCommands, SameSeedSameQuestionsAndDynamicTypesReportTheirLayout) {
    // Two separate processes get the same seed, so equal output cannot come from state kept in
    // memory.
    const CliRun a = runCli("questions --type LengthCalculationCmMWCarry --count 20 --seed 9");
    const CliRun b = runCli("questions --type LengthCalculationCmMWCarry --count 20 --seed 9");
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.lines, b.lines);
    // The format differs from question to question for this type, so only its Unit_ prefix is
    // checked.
    for (const std::string& line : a.lines)
        EXPECT_EQ(nlohmann::json::parse(line)["format"].get<std::string>().rfind("Unit_", 0), 0u) << line;
    const CliRun fixed = runCli("questions --type TimesTable4 --seed 9");
    ASSERT_EQ(fixed.lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(fixed.lines[0])["format"], "");
}

TEST(QuestionCliCommands, LanguageOptionChangesTheHintTexts) {
    // The seed is the same in both runs, so the language is the only difference; it must not
    // change which numbers are drawn.
    const CliRun en = runCli("questions --type SubractFrom10 --seed 5 --lang en");
    const CliRun jp = runCli("questions --type SubractFrom10 --seed 5 --lang jp");
    ASSERT_EQ(en.lines.size(), 1u);
    ASSERT_EQ(jp.lines.size(), 1u);
    const auto enParams = nlohmann::json::parse(en.lines[0])["params"];
    const auto jpParams = nlohmann::json::parse(jp.lines[0])["params"];
    EXPECT_EQ(enParams["OUT1"], jpParams["OUT1"]);    // the same question …
    EXPECT_NE(enParams["HINT1"], jpParams["HINT1"]);  // … explained in the other language
}

TEST(QuestionCliCommands, ValidateDataFailsOnBrokenData) {
    // HATCHMATH_TEST_DIR is set at build time, so the fixture is found whatever folder the test
    // runs from.
    const std::string dir = std::string(HATCHMATH_TEST_DIR) + "/cli/fixtures/broken_data";
    const CliRun run = runCli("validate-data", "HATCHMATH_DATA_DIR='" + dir + "'");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_FALSE(run.lines.empty());
    // Other problems may be reported too; it is enough that one line names the layout.
    bool namesTheLayout = false;
    for (const std::string& line : run.lines)
        namesTheLayout = namesTheLayout || line.find("Sub_Broken") != std::string::npos;
    EXPECT_TRUE(namesTheLayout);
}

TEST(QuestionCliCommands, ValidateDataNamesTheFileAndKeyOfANumberBeyondRange) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hm_validate_huge_" + std::to_string(::getpid()));
    const std::filesystem::path shipped = std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data";
    // Both subfolders must exist first, because copy_file and ofstream do not create them.
    std::filesystem::create_directories(dir / "Questions");
    std::filesystem::create_directories(dir / "UiMenu");
    for (const char* name : {"Questions/question_formats.json", "UiMenu/menu_strings.json"})
        std::filesystem::copy_file(shipped / name, dir / name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the tool reads it. The number 1e400 is valid JSON syntax but too large for a double.
    std::ofstream(dir / "Questions/question_type_to_format.json")
        << R"({"Entries": [{"QuestionType": "AddUpTo10", "QuestionFormat": "F", "AnswerInputType": "K",
                            "CalcLoad": 1e400}]})";
    const CliRun run = runCli("validate-data", "HATCHMATH_DATA_DIR='" + dir.string() + "'");
    // Removed before the checks, so a failing one leaves no folder behind.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.exitCode, 1);
    bool named = false;
    // File name and key must appear in the same line; finding them in two different messages is
    // not enough.
    for (const std::string& line : run.lines)
        named = named || (line.find("question_type_to_format") != std::string::npos &&
                          line.find("Entries[0].CalcLoad") != std::string::npos);
    EXPECT_TRUE(named) << (run.lines.empty() ? "no output" : run.lines.front());
}

}  // namespace
}  // namespace hm
