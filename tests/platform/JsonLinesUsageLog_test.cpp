// The desktop usage log: the exact line of each event, rotation that keeps the log bounded and
// readable in order, a folder it cannot write to, and `hatchmath-cli usage` reading it back.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "core/Log.h"
#include "platform/usage/JsonLinesUsageLog.h"

namespace hm {
namespace {

// Reads the characters unformatted, so line breaks survive and the comparison covers them too. A
// file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(JsonLinesUsageLog, EachEventIsOneLineWithTimeNameAndTextParameters) {
    test::TempFolder folder;
    // The data folder may not exist yet on a first start.
    const auto file = folder / "data" / "hatchmath" / "usage.jsonl";
    JsonLinesUsageLog log(file);
    // Replaces the clock, so the expected text can hold a fixed time.
    log.Now = [] { return std::string("2026-12-25T05:00:00Z"); };
    log.SendGameStart();
    // The parameters go in as "2", "1" and are expected as "1", "2": keys are written in sorted
    // order, and numbers stay quoted text.
    log.SendCustomEvent("collected_cards", {{"2", "0"}, {"1", "12"}});
    log.SendSocialShare("SharedQuestionImage.png");
    EXPECT_EQ(readFile(file),
              "{\"time\":\"2026-12-25T05:00:00Z\",\"event\":\"game_start\",\"params\":{}}\n"
              "{\"time\":\"2026-12-25T05:00:00Z\",\"event\":\"collected_cards\",\"params\":{\"1\":\"12\","
              "\"2\":\"0\"}}\n"
              "{\"time\":\"2026-12-25T05:00:00Z\",\"event\":\"social_share\",\"params\":{\"img\":"
              "\"SharedQuestionImage.png\",\"network\":\"none\",\"share_type\":\"image\"}}\n");
}

TEST(JsonLinesUsageLog, RotationKeepsTheLogBoundedAndEveryKeptLineInOrder) {
    test::TempFolder folder;
    const auto file = folder / "usage.jsonl";
    constexpr uintmax_t MAX = 1000;
    JsonLinesUsageLog log(file, MAX);
    constexpr int EVENTS = 200;  // ~80 bytes each: many rotations
    // The events come to well over 10000 bytes, while the current and the rotated file together
    // may hold 2000, so most of them must be dropped.
    for (int i = 0; i < EVENTS; ++i) log.SendCustomEvent("n", {{"i", std::to_string(i)}});

    EXPECT_LE(std::filesystem::file_size(file), MAX);
    EXPECT_LE(std::filesystem::file_size(JsonLinesUsageLog::RotatedPath(file)), MAX);
    const auto lines = JsonLinesUsageLog::ReadLines(file);
    ASSERT_GT(lines.size(), 10u);
    // What is kept is the newest events, oldest first, without a gap or a torn line.
    const int firstKept = EVENTS - static_cast<int>(lines.size());
    // If 24 lines were kept, firstKept would be 176 and the lines would have to read 176 to 199. A
    // gap or a swap breaks the match, and a torn line makes parse throw.
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto event = nlohmann::json::parse(lines[k]);
        EXPECT_EQ(event["params"]["i"], std::to_string(firstKept + static_cast<int>(k))) << lines[k];
    }
}

TEST(JsonLinesUsageLog, AnUnwritableLogSaysSoOnceAndTheCallerCarriesOn) {
    test::TempFolder folder;
    // A plain file where the log needs a folder makes creating it fail for any user, even one whom
    // permission bits would not stop.
    std::ofstream(folder / "not-a-folder") << "x";
    JsonLinesUsageLog log(folder / "not-a-folder" / "usage.jsonl");
    // Starts after the log is constructed, so the single error expected must come from the three
    // sends.
    LogCapture capture;
    for (int i = 0; i < 3; ++i) log.SendGameStart();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("usage log"), std::string::npos) << capture.Errors()[0];
}

TEST(JsonLinesUsageLog, ATextThatIsNotUtf8IsRepairedNotThrown) {
    test::TempFolder folder;
    JsonLinesUsageLog log(folder / "usage.jsonl");
    // The bytes FF and FE never occur in valid UTF-8, and nlohmann's dump throws on such text by
    // default. The length is given explicitly, so exactly these two bytes go in.
    log.SendCustomEvent("x", {{"v", std::string("\xff\xfe", 2)}});
    const auto lines = JsonLinesUsageLog::ReadLines(folder / "usage.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // With exceptions turned off, parse reports bad input as a discarded value, which lets the
    // check fail plainly instead of throwing.
    EXPECT_FALSE(nlohmann::json::parse(lines[0], nullptr, false).is_discarded());
}

// What one run of the command line tool gave back. Status stays -1 when the process could not be
// started or did not exit normally, so it cannot be mistaken for an exit code.
struct CliRun {
    int Status = -1;
    std::vector<std::string> Lines;
};

// Runs the usage command through the shell and collects its output. The arguments go in as they
// are, so callers must quote paths themselves. Error output is merged in, so a stray warning adds
// to the line count and fails the size checks.
CliRun runUsageCli(const std::string& arguments) {
    const std::string command = std::string("'") + HATCHMATH_CLI_PATH + "' usage " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        // The last line may lack its line break, so it is removed only where present.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.Lines.push_back(line);
    }
    // pclose returns a wait status, not an exit code; the code can be taken out only after a
    // normal exit.
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(UsageCli, PrintsEveryEventOldestFirstThenASummaryAndSkipsATornLine) {
    test::TempFolder folder;
    const auto file = folder / "usage.jsonl";
    // The rotated file holds the older event, so it must be read before the current one for the
    // output to run from oldest to newest.
    std::ofstream(JsonLinesUsageLog::RotatedPath(file))
        << R"({"time":"2026-12-20T08:00:00Z","event":"game_start","params":{}})"
           "\n";
    std::ofstream(file) << R"({"time":"2026-12-24T08:00:00Z","event":"game_start","params":{}})"
                           "\n"
                        << R"({"time":"2026-12-24T08:00:01Z","event":"collected_cards","params":{"1":"0"}})"
                           "\n"
                        << R"({"time":"2026-12-24T08:0)";  // the game died in the middle of this write

    const CliRun all = runUsageCli("--file '" + file.string() + "'");
    ASSERT_EQ(all.Status, 0);
    // One event from the rotated file, two from the current one, then the summary. The torn line
    // prints nothing and shows up only in the count of unreadable lines.
    ASSERT_EQ(all.Lines.size(), 4u);
    EXPECT_NE(all.Lines[0].find("2026-12-20"), std::string::npos);
    EXPECT_NE(all.Lines[2].find("collected_cards"), std::string::npos);
    const auto summary = nlohmann::json::parse(all.Lines[3])["summary"];
    EXPECT_EQ(summary["events"], 3);
    EXPECT_EQ(summary["first"], "2026-12-20T08:00:00Z");
    EXPECT_EQ(summary["last"], "2026-12-24T08:00:01Z");
    EXPECT_EQ(summary["by_event"]["game_start"], 2);
    EXPECT_EQ(summary["by_event"]["collected_cards"], 1);
    EXPECT_EQ(summary["unreadable"], 1);

    const CliRun only = runUsageCli("--summary --file '" + file.string() + "'");
    ASSERT_EQ(only.Lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(only.Lines[0])["summary"], summary);

    // A log that does not exist yet counts as an empty one: exit code 0 and a summary of zero
    // events.
    const CliRun none = runUsageCli("--file '" + (folder / "none.jsonl").string() + "'");
    ASSERT_EQ(none.Status, 0);
    ASSERT_EQ(none.Lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(none.Lines[0])["summary"]["events"], 0);

    // An unknown option has its own exit code, distinct from the success that an empty log gives.
    EXPECT_EQ(runUsageCli("--bogus").Status, 2);
}

}  // namespace
}  // namespace hm
