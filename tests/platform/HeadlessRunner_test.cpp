/*
 * Drives an engine without a window and checks what a run produces: input timing, drawn pixels,
 * sound and repeatability. A runner advances in steps of a fixed dt and hands over scheduled input
 * when its time comes; a small view records the frame on which each press arrived, and the pixels
 * read back show its last state. Runs on one runner add up, so later expectations in a test build
 * on the frames already run. The tests at the end cover the sound timeline by itself and the
 * device rules for language, pixel density and the temp folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "app/cli/GalleryScene.h"
#include "core/Log.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlDevice.h"

namespace hm {
namespace {

// Fills its rectangle green while pressed, red otherwise, and keeps what reached it and when.
class PressPad final : public View {
public:
    PressPad() : View("pad") { RaycastTarget = true; }
    bool OnPointerDown(PointerEvent&) override {
        pressed = true;
        log.push_back("down@" + std::to_string(frame));
        return true;
    }
    void OnPointerUp(PointerEvent&) override {
        pressed = false;
        log.push_back("up@" + std::to_string(frame));
    }
    // Counts finished updates, so a log entry carries the number of frames completed before the
    // input came: "down@3" means three updates had run.
    void Update(float) override { ++frame; }
    void Draw(DrawContext& ctx) override {
        ++draws;
        ctx.FillRect(LocalRect(), pressed ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
    bool pressed = false;
    int frame = 0;
    int draws = 0;
    std::vector<std::string> log;
};

// Reads the whole target back and picks one pixel. Rows are packed without padding, three bytes a
// pixel: (20, 20) in a target 108 wide starts at byte (20 * 108 + 20) * 3 = 6540. Coordinates are
// target pixels, not canvas units; the runner must have pixel output and the point must lie inside
// the target.
std::array<int, 3> pixel(HeadlessRunner& runner, int x, int y) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(runner.ReadPixelsRGB(rgb, w, h));
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

TEST(HeadlessRunner, ScriptedInputArrivesOnItsFrameAndTheLastFrameIsDrawn) {
    auto runner = HeadlessRunner::Create(108, 192, 0.1);
    ASSERT_NE(runner, nullptr);
    Engine engine(1080, 1920);
    auto& pad = engine.Root().AddChild<PressPad>();
    pad.AnchorMin = {0, 0};
    pad.AnchorMax = {0, 0};
    pad.OffsetMin = {0, 0};
    // The 108 × 192 target shows the canvas at a tenth of its size, so the pad covers pixels 0 to
    // 54 by 0 to 96: (20, 20) is inside it and (80, 150) outside.
    pad.OffsetMax = {540, 960};  // the top-left quarter of the canvas

    runner->Schedule(HeadlessRunner::Tap(0.3, {100, 100}, 0.2));
    // A press without a release, due after the first run ends: it has to wait in the queue and
    // then leave the pad green.
    runner->Schedule({0.9, InputEvent::Down({200, 200})});
    runner->RunEngine(engine, 0.75);
    EXPECT_EQ(engine.TargetWidth(), 108) << "the engine draws for the runner's target";
    // With a dt of 0.1 the seventh frame ends at 0.7, and an eighth would pass 0.75, so the run
    // stops short of the time asked for.
    EXPECT_EQ(runner->Frames(), 7u);
    EXPECT_NEAR(runner->Time(), 0.7, 1e-9);
    // Input due at 0.3 s reaches the engine before the frame that starts at 0.3 s: the fourth.
    EXPECT_EQ(pad.log, (std::vector<std::string>{"down@3", "up@5"}));
    EXPECT_EQ(runner->PendingInputs(), 1u);
    EXPECT_EQ(pixel(*runner, 20, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(*runner, 80, 150), (std::array<int, 3>{255, 246, 229})) << "the paper background";
    EXPECT_EQ(pad.draws, 1) << "only the frame that is shown is built";

    runner->RunEngine(engine, 0.7);
    EXPECT_EQ(runner->Frames(), 7u) << "a time already reached runs nothing";
    // Three more frames reach 1.0. The press due at 0.9 comes before the tenth, when nine updates
    // have run.
    runner->RunEngine(engine, 1.0);
    EXPECT_EQ(runner->Frames(), 10u);
    EXPECT_EQ(pad.log.back(), "down@9");
    EXPECT_EQ(pixel(*runner, 20, 20), (std::array<int, 3>{0, 255, 0}));
}

TEST(HeadlessRunner, WithoutOutputTheRulesRunAndNothingIsDrawn) {
    auto runner = HeadlessRunner::Create(108, 192, 0.1, HeadlessRunner::Output::None);
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->HasPixels());
    Engine engine(1080, 1920);
    auto& pad = engine.Root().AddChild<PressPad>();
    pad.AnchorMin = pad.AnchorMax = {0, 0};
    pad.OffsetMax = {540, 960};
    runner->Schedule(HeadlessRunner::Tap(0.3, {100, 100}, 0.2));
    runner->RunEngine(engine, 0.75);
    EXPECT_EQ(pad.log, (std::vector<std::string>{"down@3", "up@5"})) << "input timing as with pixels";
    EXPECT_EQ(pad.draws, 0);
    EXPECT_TRUE(engine.GetRenderList().Vertices().empty());
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_FALSE(runner->ReadPixelsRGB(rgb, w, h));
    // The capture must exist before SavePng runs, because the error it logs is half of what is
    // checked; the other half is the false result.
    LogCapture log;
    EXPECT_FALSE(runner->SavePng("never.png"));
    EXPECT_FALSE(log.Errors().empty());

    engine.BuildRenderList();  // a caller that wants a frame can still build one
    EXPECT_EQ(pad.draws, 1);
    EXPECT_FALSE(engine.GetRenderList().Vertices().empty());
}

// The same seed, script and dt give the same frame: nothing in a run may read the wall clock.
TEST(HeadlessRunner, SameSeedAndScriptGiveTheSameFrame) {
    // Builds everything anew for each call, so two calls share nothing but the seed and the
    // script. A lambda that returns a value cannot use ASSERT, hence the EXPECT followed by an
    // early return of an empty frame.
    auto frameOf = [](uint64_t seed) {
        auto runner = HeadlessRunner::Create(270, 480);
        EXPECT_NE(runner, nullptr);
        if (!runner) return std::vector<uint8_t>{};
        Engine engine(270, 480);
        Random random(seed);
        GalleryScene scene(engine, random);
        // Positions are canvas units although the target is just 270 × 480: y = 1700 lies near the
        // bottom of the 1920-unit canvas.
        runner->Schedule(HeadlessRunner::Drag(0.5, {540, 1700}, {540, 1400}, 0.3));
        runner->RunEngine(engine, 1.5);
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(runner->ReadPixelsRGB(rgb, w, h));
        return rgb;
    };
    const auto first = frameOf(7);
    // Two failed runs would both give empty vectors and compare equal, so an empty frame has to
    // fail first.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == frameOf(7));
}

TEST(HeadlessRunner, AudioFollowsTheFramesExactly) {
    auto runner = HeadlessRunner::Create(16, 16, 1.0 / 60.0);
    ASSERT_NE(runner, nullptr);
    // Runs on across blocks, so each sample depends on its absolute position: a block dropped,
    // repeated or out of order would shift the wave and break the sample check below.
    int64_t pulled = 0;
    runner->Audio().Start([&](float* out, int frames) {
        for (int i = 0; i < frames; ++i, ++pulled) {
            const float s = std::sin(static_cast<float>(pulled) * 0.05f) * 0.5f;
            out[2 * i] = s;
            out[2 * i + 1] = -s;
        }
    });
    int drawn = 0;
    // 2 s at 60 frames a second are 120 frames, each worth 48000 / 60 = 800 audio frames, 96000 in
    // all.
    runner->RunFrames([&](double, double, RenderList&) { ++drawn; }, 2.0);
    EXPECT_EQ(drawn, 120);
    EXPECT_EQ(runner->Audio().FrameCount(), 96000);
    EXPECT_EQ(pulled, 96000);
    // Samples are interleaved left, right: index 2 * 1000 + 1 is the right channel of audio frame
    // 1000, which the mixer wrote with its sign flipped.
    EXPECT_FLOAT_EQ(runner->Audio().Samples()[2 * 1000 + 1], -std::sin(1000 * 0.05f) * 0.5f);

    test::TempFolder folder;
    std::string error;
    ASSERT_TRUE(runner->Audio().Save(folder / "run.wav", error)) << error;
    std::ifstream f(folder / "run.wav", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), {}};
    // A 44-byte header, then four bytes for each audio frame: two channels of 16 bits.
    ASSERT_EQ(bytes.size(), 44u + 96000u * 4u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
}

TEST(WavAudioOutput, OddStepsAddUpToTheSameFrames) {
    WavAudioOutput a, b;
    // Each step is worth 0.007 * 48000 = 336 audio frames, but 0.007 has no exact binary form.
    // Cutting off a fraction at each step could lose frames, while the total must equal that of
    // one 7 s step.
    for (int i = 0; i < 1000; ++i) a.Advance(0.007);
    b.Advance(7.0);
    EXPECT_EQ(a.FrameCount(), 336000);
    EXPECT_EQ(b.FrameCount(), 336000);
    // Zero and negative steps must leave the timeline as it is.
    a.Advance(0);
    a.Advance(-1);
    EXPECT_EQ(a.FrameCount(), 336000);
    EXPECT_EQ(a.Samples()[12345], 0.0f) << "without a mixer the timeline is silence";
}

// Only the two-letter code "ja", in either case, selects Japanese; the three-letter form, an empty
// string and a null pointer fall back to English.
TEST(SdlDevice, LanguageAndDensityRules) {
    const struct {
        const char* Locale;
        const char* Expected;
    } languages[] = {{"ja", "JAPANESE"}, {"JA", "JAPANESE"}, {"jpn", "ENGLISH"},  {"en", "ENGLISH"},
                     {"fr", "ENGLISH"},  {"", "ENGLISH"},    {nullptr, "ENGLISH"}};
    for (const auto& l : languages)
        EXPECT_EQ(SdlDevice::LanguageFromLocale(l.Locale), l.Expected) << (l.Locale ? l.Locale : "(none)");

    EXPECT_EQ(SdlDevice::SaneDpi(96), 96);
    EXPECT_EQ(SdlDevice::SaneDpi(458), 458);
    // NaN compares false with every number, so a check that only rejects values below or above a
    // limit would let it through.
    for (float bad : {0.0f, -3.0f, 10.0f, 5000.0f, NAN, INFINITY})
        EXPECT_EQ(SdlDevice::SaneDpi(bad), SdlDevice::FALLBACK_DPI) << bad;
}

TEST(SdlDevice, VersionTimeAndPrivateTempFolder) {
    SdlDevice device(nullptr, nullptr);
    EXPECT_EQ(device.AppVersion(), HATCHMATH_VERSION);
    const LocalDateTime now = device.Now();
    EXPECT_GE(now.Year, 2024);
    EXPECT_TRUE(now.Month >= 1 && now.Month <= 12);
    const auto temp = device.TempFolder();
    EXPECT_TRUE(std::filesystem::is_directory(temp));
    // The mask leaves the read, write and execute bits of owner, group and others; the result must
    // be 0700, with nothing for group or others.
    EXPECT_EQ(std::filesystem::status(temp).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(device.ScreenWidthPixels(), 0) << "no window, no screen";
}

}  // namespace
}  // namespace hm
