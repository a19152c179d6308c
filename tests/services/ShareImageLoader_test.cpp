// The share dialog: where the card lands in the screen's pixels, the file it writes (and
// replaces), the hand-over and its event; and the desktop's keeping of the image.
#include "services/ShareImageLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/platform/ShareService.h"
#include "platform/TempFolder.h"
#include "platform/services/DesktopShare.h"
#include "services/FakeServices.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"

namespace hm {
namespace {

// Checks sharing in three stages: the arithmetic that turns a card's canvas rectangle into screen
// pixels, the dialog that captures the card and hands it over, and the desktop service that keeps
// the image. The dialog runs in a simulated engine against FakeShare, whose pixels encode their
// own position, so a test can tell which part of the screen was captured. The desktop tests write
// real files, with the environment pointed at a temporary folder.
TEST(ShareCapture, TheMiddleHalfOfAFullScreenDialog) {
    const ShareImageLoader::PixelRect r =
        ShareImageLoader::CaptureRect({0, 0, 1080, 1920}, {270, 480, 540, 960}, 1080, 1920);
    EXPECT_EQ(r.X, 270);
    // The card is centred, with 480 above it and 1920 - (480 + 960) = 480 below, so this value is
    // the same from either edge; the next test tells the two apart.
    EXPECT_EQ(r.Y, 480);
    EXPECT_EQ(r.Width, 540);
    EXPECT_EQ(r.Height, 960);
}

TEST(ShareCapture, YCountsFromTheBottomAndScalesToPixels) {
    // A card in the top quarter of a canvas drawn on a screen half its size.
    const ShareImageLoader::PixelRect r =
        ShareImageLoader::CaptureRect({0, 0, 1080, 1920}, {0, 0, 540, 480}, 540, 960);
    EXPECT_EQ(r.Width, 270);
    EXPECT_EQ(r.Height, 240);
    // The card's lower edge is 480 down a canvas of 1920, so 1440 remain below it; at half scale
    // (960 / 1920) that is 720.
    EXPECT_EQ(r.Y, 720);
}

// A screen whose pixels say where they are, and a share that remembers what it was given.
struct FakeShare final : ShareService {
    std::filesystem::path Folder;
    int W = 1080, H = 1920;
    std::vector<uint8_t> Written;
    int WrittenW = 0, WrittenH = 0, Shares = 0;
    std::string Subject;
    // Fills a tightly packed frame, three bytes a pixel, with the top row first.
    bool ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) override {
        width = W;
        height = H;
        rgb.resize(static_cast<size_t>(W * H * 3));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint8_t* p = &rgb[static_cast<size_t>((y * W + x) * 3)];
                // The remainder keeps a coordinate within one byte: the pixel at x 300, y 500 gets
                // 49 and 249.
                p[0] = static_cast<uint8_t>(x % 251);
                p[1] = static_cast<uint8_t>(y % 251);
                // The third channel holds the number of shares made before this capture, which
                // tells a second picture from the first.
                p[2] = static_cast<uint8_t>(Shares);
            }
        return true;
    }
    std::filesystem::path CacheFolder() override { return Folder; }
    bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width, int height,
                  std::string&) override {
        Written = rgb;
        WrittenW = width;
        WrittenH = height;
        // Sixteen bytes are enough for a file to exist, so the picture must hold at least that
        // many. The pixels that tests look at are kept in Written instead.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(rgb.data()), 16);
        return true;
    }
    void Share(const std::filesystem::path&, const std::string& subject, const std::string&,
               std::function<void(const std::string&, const std::string&)> done) override {
        ++Shares;
        Subject = subject;
        // Answers before Share returns, and as a cancelled share, so the tests cover the case
        // where the player backs out.
        done("cancelled", "");
    }
};

class ShareDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        PanelManager::Instance().Reset();
        panel = &engine.Root().AddChild<Panel>("MainPanel");
        PanelManager::Instance().SetActivePanel(panel);
        share.Folder = temp.Path();
        dialog = &engine.Root().AddChild<ShareImageLoader>(&share, events, random);
        tick(0);
    }
    void TearDown() override { PanelManager::Instance().Reset(); }
    void tick(float seconds) {
        engine.Tick(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    // One whole round of open, capture and close. It compares with the count left by the previous
    // round, so it can be called repeatedly in a test.
    void shareOnce() {
        dialog->Open();
        tick(0.3f);  // appeared
        EXPECT_EQ(share.Shares, sharesBefore);
        tick(dialog->shareImageDisplayTime + 0.1f);
        // Read before Close, while the card still stands where it was captured; the closing dialog
        // may no longer give the same bounds.
        cardBounds = dialog->CaptureBase->CanvasBounds();
        sharesBefore = share.Shares;
        dialog->Close();
        tick(0.5f);
    }

    // Declared first and so destroyed last: the folder outlives the engine and the dialog that
    // write into it.
    test::TempFolder temp;
    Engine engine;
    Panel* panel = nullptr;
    // A fixed seed makes every run draw the same numbers.
    Random random{3};
    MemoryUsageLog events;
    FakeShare share;
    ShareImageLoader* dialog = nullptr;
    int sharesBefore = 0;
    Rect cardBounds;  // where the card stood while it was captured
};

TEST_F(ShareDialogTest, CapturesTheCardAMomentAfterItAppearedAndSharesIt) {
    shareOnce();
    ASSERT_EQ(share.Shares, 1);
    const Rect card = cardBounds;
    // Canvas units are compared directly with pixels, which relies on the fake screen's size
    // giving a scale of one.
    EXPECT_EQ(share.WrittenW, static_cast<int>(card.W));
    EXPECT_EQ(share.WrittenH, static_cast<int>(card.H));
    // The first pixel written is the screen's pixel at the card's top-left corner.
    ASSERT_GE(share.Written.size(), 3u);
    EXPECT_EQ(share.Written[0], static_cast<int>(card.X) % 251);
    EXPECT_EQ(share.Written[1], static_cast<int>(card.Y) % 251);
    EXPECT_EQ(dialog->SharedFile(), temp / ShareImageLoader::SHARED_FILE_NAME);
    // A cancelled share is only logged; the event goes in every case.
    const std::vector<UsageEvent> shares = events.Named(UsageLog::SOCIAL_SHARE);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].Params.at("img"), "SharedQuestionImage.png");
    EXPECT_FALSE(share.Subject.empty());
}

TEST_F(ShareDialogTest, TwoSharesWriteOneFileTheSecondReplacingTheFirst) {
    shareOnce();
    shareOnce();
    EXPECT_EQ(share.Shares, 2);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(temp.Path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "SharedQuestionImage.png");
    // One share had been made when this frame was read, so the kept picture is the new one and not
    // the first written again.
    EXPECT_EQ(share.Written[2], 1);  // the second capture's screen
}

// At 0.3 seconds the dialog has appeared but nothing has been shared, as shareOnce also checks.
// Closing then must drop the pending capture, and with it the event.
TEST_F(ShareDialogTest, ClosedBeforeTheCaptureSharesNothing) {
    dialog->Open();
    tick(0.3f);
    dialog->Close();
    tick(1.0f);
    EXPECT_EQ(share.Shares, 0);
    EXPECT_TRUE(events.Events.empty());
}

// Runs with its own pictures and cache folders in the environment, put back afterwards.
class DesktopShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_PICTURES_DIR", "XDG_CACHE_HOME"}) {
            const char* v = std::getenv(name);
            // The value is copied into a string because a later setenv may invalidate the pointer
            // from getenv. An unset variable is kept as nullopt, apart from one set to an empty
            // string.
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        setenv("XDG_PICTURES_DIR", (temp / "Pictures").c_str(), 1);
        setenv("XDG_CACHE_HOME", (temp / "cache").c_str(), 1);
    }
    void TearDown() override {
        // A variable that was unset before is removed again rather than left empty, so later tests
        // in this process see the environment they started with.
        for (const auto& [name, value] : saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    test::TempFolder temp;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DesktopShareTest, KeepsACopyInThePicturesFolderAndOpensIt) {
    std::vector<std::filesystem::path> opened;
    // The opener is passed in, so the test records the folder instead of launching a file manager.
    DesktopShare share(nullptr, [&opened](const std::filesystem::path& p) {
        opened.push_back(p);
        return true;
    });
    const std::filesystem::path cache = share.CacheFolder();
    EXPECT_EQ(cache, temp / "cache" / "hatchmath");
    std::string error;
    const std::vector<uint8_t> rgb(4 * 2 * 3, 200);
    // The test creates neither the cache nor the pictures folder, so the share code has to make
    // both.
    ASSERT_TRUE(share.WritePng(cache / "SharedQuestionImage.png", rgb, 4, 2, error)) << error;
    std::string result, target;
    share.Share(cache / "SharedQuestionImage.png", "subject", "",
                [&](const std::string& r, const std::string& t) {
                    result = r;
                    target = t;
                });
    // Read straight after the call, so the callback must have run before Share returned.
    EXPECT_EQ(result, "saved");
    EXPECT_EQ(opened, std::vector<std::filesystem::path>{temp / "Pictures"});
    ASSERT_EQ(std::filesystem::path(target).parent_path(), temp / "Pictures");
    EXPECT_EQ(std::filesystem::file_size(target),
              std::filesystem::file_size(cache / "SharedQuestionImage.png"));
}

TEST_F(DesktopShareTest, AMissingImageIsReportedAsFailed) {
    int opened = 0;
    DesktopShare share(nullptr, [&opened](const std::filesystem::path&) { return ++opened > 0; });
    std::string result;
    share.Share(temp / "none.png", "", "", [&](const std::string& r, const std::string&) { result = r; });
    // Only the start of the result is compared, which leaves room for a reason after "failed".
    EXPECT_EQ(result.rfind("failed", 0), 0u) << result;
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace hm
