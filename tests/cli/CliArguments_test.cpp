/*
 * Runs the built command-line tool through a shell and checks how it treats bad arguments. A table
 * of command lines feeds one parameterised test, which runs each of them with a fresh output
 * folder and looks at the exit code, the error text and the folder afterwards. A last test gives
 * the largest 64-bit seed to the two commands that refuse the next larger one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace hm {
namespace {

struct Refusal {
    const char* Name;
    const char* Arguments;  // OUT stands for a file in a fresh folder
};

// Found by googletest through the argument's type, so a failing case is shown by its name and not
// as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.Name;
}

struct Ran {
    // Stays -1 when the pipe cannot be opened, which no expected exit code matches.
    int Status = -1;
    std::string Errors;
};

Ran runCli(std::string arguments, const std::filesystem::path& folder) {
    for (size_t at; (at = arguments.find("OUT")) != std::string::npos;)
        arguments.replace(at, 3, (folder / "out.png").string());
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout
    // alone goes to /dev/null. Swapped, both would be discarded and Errors would stay empty.
    const std::string command = "'" HATCHMATH_CLI_PATH "' " + arguments + " 2>&1 >/dev/null";
    Ran ran;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) ran.Errors.append(buf, n);
    const int status = ::pclose(pipe);
    // A tool killed by a signal has no exit code and gives -1, so a crash cannot pass for a
    // refusal with 2.
    ran.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

class CliRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliRefuses, WithOneLineAndExitTwoAndWritesNothing) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hm_refusal_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Ran ran = runCli(GetParam().Arguments, folder);
    // Must be read before the folder is removed on the next line.
    const bool wroteSomething = !std::filesystem::is_empty(folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ran.Status, 2) << ran.Errors;
    EXPECT_EQ(std::count(ran.Errors.begin(), ran.Errors.end(), '\n'), 1) << ran.Errors;
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(ran.Errors.rfind("hatchmath-cli: ", 0), 0u) << ran.Errors;
    EXPECT_FALSE(wroteSomething);
}

// Values sit on or past a limit where there is one: 1e400 overflows a double, 240 fps over 3600 s
// asks for 864000 frames, and 18446744073709551616 is 2^64.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRefuses,
    ::testing::Values(
        Refusal{"UnknownMonster", "render --monster NOPE --out OUT"},
        Refusal{"UnknownMonsterInAList", "render --monster SLIME,NOPE --out OUT"},
        Refusal{"LevelOfABillion", "render --monster SLIME --level 1000000000 --out OUT"},
        Refusal{"NegativeLevel", "render --monster SLIME --level -1 --out OUT"},
        Refusal{"UnknownEggSkin", "render --monster SLIME --level 0 --egg-skin V9 --out OUT"},
        Refusal{"EggSkinOfAHatchedMonster", "render --monster SLIME --level 3 --egg-skin V1 --out OUT"},
        Refusal{"TimeBeyondDouble", "render --monster SLIME --time 1e400 --out OUT"},
        Refusal{"FpsBeyondAnyScreen", "render --scene gallery --fps 100000 --time 1 --out OUT"},
        Refusal{"FramesBeyondAnHour", "render --scene gallery --fps 240 --time 3600 --out OUT"},
        Refusal{"RenderWordBeforeOptions", "render stray --scene gallery --out OUT"},
        Refusal{"RenderWordAfterOptions", "render --scene gallery --out OUT stray"},
        Refusal{"PlayUnknownMonster", "play --types AddUpTo10 --monster NOPE"},
        Refusal{"PlayUnknownType", "play --types AddUpTo10,NoSuchType"},
        Refusal{"PlayStrayWord", "play --types AddUpTo10 stray"},
        Refusal{"SeedBeyond64Bits", "play --types AddUpTo10 --seed 18446744073709551616"},
        Refusal{"QuestionsSeedBeyond64Bits", "questions --type AddUpTo10 --seed 18446744073709551616"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CliAccepts, EverySixtyFourBitSeed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The seed is 2^64 - 1, the largest that fits. Neither command contains OUT, so the folder is
    // not used.
    for (const char* arguments : {"questions --type AddUpTo10 --seed 18446744073709551615",
                                  "play --types AddUpTo10 --play-time 1 --seed 18446744073709551615"}) {
        const Ran ran = runCli(arguments, folder);
        EXPECT_EQ(ran.Status, 0) << arguments << "\n" << ran.Errors;
    }
}

}  // namespace
}  // namespace hm
