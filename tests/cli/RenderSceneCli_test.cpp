/*
 * Runs the render command with bad scene arguments and checks that each is refused with exit code
 * 2 and leaves no file, then renders one small picture to show that the same output path does
 * work.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace hm {
namespace {

int run(const std::string& arguments) {
    const std::string command =
        std::string("'") + HATCHMATH_CLI_PATH + "' render " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Gives -1 if the shell did not exit normally, so that never equals an expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RenderSceneCli, RejectsBadArgumentsWithoutWritingAFile) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("hatchmath_scene_" + std::to_string(getpid()) + ".png");
    const std::string o = " --out " + out.string();
    struct Case {
        const char* args;
        int code;
    };
    for (const Case& c : {Case{"--scene nowhere", 2}, Case{"--scene gallery", 2} /* no --out */,
                          Case{"--scene gallery --time -1", 2}, Case{"--scene gallery --time soon", 2},
                          Case{"--scene gallery --width 0", 2}, Case{"--scene gallery --colour red", 2}}) {
        // The bare gallery case is the one that tests a missing --out, so it alone runs without
        // it.
        const bool wantsOut = std::string(c.args) != "--scene gallery";
        EXPECT_EQ(run(std::string(c.args) + (wantsOut ? o : "")), c.code) << c.args;
        // Holds only because the successful render comes after this loop.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
    }
    // A small frame at time 0 is written.
    ASSERT_EQ(run("--scene gallery --time 0 --width 90 --height 160" + o), 0);
    EXPECT_GT(std::filesystem::file_size(out), 100u);
    std::filesystem::remove(out);
}

}  // namespace
}  // namespace hm
