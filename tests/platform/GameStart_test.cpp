#include <gtest/gtest.h>

#include <sys/wait.h>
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

}  // namespace
}  // namespace hm
#endif
