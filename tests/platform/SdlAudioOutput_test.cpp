/*
 * Opens a real SDL audio device on the dummy driver and checks that it keeps pulling blocks from
 * the callback until it is stopped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/sdl/SdlAudioOutput.h"

namespace hm {
namespace {

// SDL's "dummy" audio driver runs the device thread at the real rate without a sound card.
TEST(SdlAudioOutput, PullsStereoBlocksUntilStopped) {
    // Must be set before the device is opened, since SDL picks its driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput audio;
    EXPECT_EQ(audio.SampleRate(), 48000);
    // Atomic because the callback runs on SDL's audio thread while the test reads them.
    std::atomic<int> calls{0}, frames{0}, oddBlocks{0};
    audio.Start([&](float* out, int n) {
        for (int i = 0; i < 2 * n; ++i) out[i] = 0.25f;
        if (n <= 0) ++oddBlocks;
        frames += n;
        ++calls;
    });
    ASSERT_TRUE(audio.IsPlaying());
    // Waits up to about a second for 4800 frames, a tenth of a second at 48000 Hz.
    for (int i = 0; i < 100 && frames.load() < 4800; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(frames.load(), 4800) << "a tenth of a second should have been pulled";
    EXPECT_EQ(oddBlocks.load(), 0);
    audio.Stop();
    EXPECT_FALSE(audio.IsPlaying());
    const int after = calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls.load(), after) << "no pulls after Stop";
}

}  // namespace
}  // namespace hm
