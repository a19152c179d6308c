// The gallery rendered by the real headless backend, compared with a stored frame. Anti-aliased
// edges differ a little between GL drivers, so the comparison allows small differences and a few
// stray pixels, not a changed picture. HATCHMATH_UPDATE_GOLDEN=1 stores the new frame instead.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

struct Image {
    int W = 0, H = 0;
    std::vector<unsigned char> Rgb;
};

bool load(const fs::path& file, Image& img) {
    int n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &img.W, &img.H, &n, 3);
    if (!data) return false;
    img.Rgb.assign(data, data + static_cast<size_t>(img.W) * static_cast<size_t>(img.H) * 3);
    stbi_image_free(data);
    return true;
}

struct Diff {
    double MeanAbs = 0;      // per channel, 0…255
    double FractionOff = 0;  // pixels with a channel off by more than PIXEL_TOLERANCE
};
constexpr int PIXEL_TOLERANCE = 40;

Diff compare(const Image& a, const Image& b) {
    Diff d;
    size_t off = 0;
    double sum = 0;
    for (size_t p = 0; p < a.Rgb.size(); p += 3) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) {
            const int delta = std::abs(static_cast<int>(a.Rgb[p + k]) - static_cast<int>(b.Rgb[p + k]));
            sum += delta;
            worst = std::max(worst, delta);
        }
        if (worst > PIXEL_TOLERANCE) ++off;
    }
    d.MeanAbs = sum / static_cast<double>(a.Rgb.size());
    d.FractionOff = static_cast<double>(off) / static_cast<double>(a.Rgb.size() / 3);
    return d;
}

struct GoldenCase {
    const char* File;
    const char* Time;
};

TEST(Golden, GalleryMatchesTheStoredFrame) {
    for (const GoldenCase& c : {GoldenCase{"gallery_540x960_t2.8.png", "2.8"}}) {
        const fs::path golden = fs::path(HATCHMATH_TEST_DIR) / "engine" / "golden" / c.File;
        const fs::path actual =
            fs::temp_directory_path() / ("hatchmath_" + std::to_string(getpid()) + "_" + c.File);
        const std::string cmd = std::string(HATCHMATH_CLI_PATH) + " render --scene gallery --time " + c.Time +
                                " --width 540 --height 960 --out " + actual.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        if (const char* update = std::getenv("HATCHMATH_UPDATE_GOLDEN");
            update && std::string(update) == "1") {
            fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
            fs::remove(actual);
            GTEST_SKIP() << "stored " << golden;
        }
        Image want, got;
        ASSERT_TRUE(load(golden, want))
            << "missing golden " << golden << " (HATCHMATH_UPDATE_GOLDEN=1 stores one)";
        ASSERT_TRUE(load(actual, got)) << actual;
        ASSERT_EQ(got.W, want.W);
        ASSERT_EQ(got.H, want.H);
        const Diff d = compare(got, want);
        EXPECT_LT(d.MeanAbs, 1.5) << "frame kept at " << actual;
        EXPECT_LT(d.FractionOff, 0.005) << "frame kept at " << actual;
        if (!HasFailure()) fs::remove(actual);
    }
}

// The comparison itself: it must see a real change (a shape moved), and forgive a one-level wobble.
TEST(Golden, ComparisonSeesChangesAndForgivesDriverNoise) {
    Image a{100, 100, std::vector<unsigned char>(100 * 100 * 3, 200)};
    Image noisy = a, moved = a;
    for (size_t i = 0; i < noisy.Rgb.size(); i += 7)
        noisy.Rgb[i] = static_cast<unsigned char>(noisy.Rgb[i] + 3);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) moved.Rgb[static_cast<size_t>(y * 100 + x) * 3] = 20;
    const Diff n = compare(noisy, a), m = compare(moved, a);
    EXPECT_LT(n.MeanAbs, 1.5);
    EXPECT_EQ(n.FractionOff, 0.0);
    EXPECT_GT(m.FractionOff, 0.005);
}

}  // namespace
}  // namespace hm
