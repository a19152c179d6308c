#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "TempFolder.h"

#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#ifdef HATCHMATH_GAME_PATH
namespace hm {
namespace {

// The real executable, as `make run` starts it, on SDL's offscreen driver: it opens its window,
// creates its store in the user's data folder, draws frames and quits cleanly on its own.
TEST(GameStart, OpensDrawsAndQuitsCleanly) {
    test::TempFolder folder;
    const auto shot = folder / "last.png";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "XDG_DATA_HOME='" +
        (folder / "data").string() + "' '" HATCHMATH_GAME_PATH "' --quit-after 0.5 --screenshot '" +
        shot.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "hatchmath" / "settings.db"));

    int w = 0, h = 0, channels = 0;
    unsigned char* png = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Mostly the paper, with plenty drawn on it.
    int paper = 0;
    for (int i = 0; i < w * h; ++i)
        if (png[3 * i] == 255 && png[3 * i + 1] == 246 && png[3 * i + 2] == 229) ++paper;
    EXPECT_GT(paper, w * h / 5);
    EXPECT_GT(w * h - paper, w * h / 20);
    stbi_image_free(png);
}

struct Ran {
    int Status = -1;
    std::string Output;
};

Ran runGame(const std::string& arguments, const std::filesystem::path& data) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
        data.string() + "' '" HATCHMATH_GAME_PATH "' " + arguments + " 2>&1";
    Ran ran;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return ran;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) ran.Output.append(buf, n);
    const int status = pclose(out);
    ran.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ran;
}

TEST(GameStart, EveryBadArgumentIsOneLineAndExitTwo) {
    test::TempFolder folder;
    for (const char* arguments :
         {"--seed abc", "--seed -1", "--seed 18446744073709551616", "--seed ''", "--play-time -5",
          "--play-time 0", "--play-time 5x", "--width 10", "--height 99999", "--quit-after nan",
          "--quit-after -1", "--monster NOPE", "--types ,", "--screenshot", "stray", "--fullscreen"}) {
        const Ran ran = runGame(arguments, folder / "data");
        EXPECT_EQ(ran.Status, 2) << arguments << "\n" << ran.Output;
        EXPECT_EQ(std::count(ran.Output.begin(), ran.Output.end(), '\n'), 1) << arguments << "\n"
                                                                             << ran.Output;
        EXPECT_EQ(ran.Output.rfind("hatchmath: ", 0), 0u) << arguments << "\n" << ran.Output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "a refused start must touch nothing";
    const Ran full = runGame("--seed 18446744073709551615 --quit-after 0.2", folder / "data");
    EXPECT_EQ(full.Status, 0) << full.Output;
}

// A store folder nobody may search (mode 000) must not stop the game: it starts, says once that
// progress cannot be kept, and plays from memory. Root passes every permission check, so a root test
// runs the game as nobody.
TEST(GameStart, StartsWhenTheStoreFolderCannotBeSearched) {
    test::TempFolder folder;
    const auto store = folder / "data" / "hatchmath";
    std::filesystem::create_directories(store);
    std::string asNobody;
    if (geteuid() == 0) {
        chmod(folder.Path().c_str(), 0755);
        chown((folder / "data").c_str(), 65534, 65534);
        chown(store.c_str(), 65534, 65534);
        asNobody = "setpriv --reuid 65534 --regid 65534 --clear-groups ";
        // A checkout inside a private folder (a mktemp clone) keeps nobody from the game's own data.
        const std::string reach = asNobody + "sh -c \"test -x '" HATCHMATH_GAME_PATH "' && test -r '" +
                                  std::string(HATCHMATH_TEST_DIR) + "/../data/Questions/kanji_grade.json'\"";
        if (std::system(reach.c_str()) != 0)
            GTEST_SKIP() << "nobody cannot reach this checkout's game and data";
    }
    chmod(store.c_str(), 0);
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "XDG_DATA_HOME='" +
        (folder / "data").string() + "' " + asNobody + "'" HATCHMATH_GAME_PATH "' --quit-after 0.3 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    const int status = pclose(out);
    chmod(store.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    size_t said = 0;
    for (size_t at = 0; (at = text.find("will not be kept", at)) != std::string::npos; ++at) ++said;
    EXPECT_EQ(said, 1u) << text;
}

}  // namespace
}  // namespace hm
#endif
