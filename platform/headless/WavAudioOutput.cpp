/*
 * Collects the mixer's output in one growing stereo buffer: Advance compares its length with a
 * running clock, RenderFrames pulls what is missing, and Save hands it to WavWriter.
 */
#include "platform/headless/WavAudioOutput.h"

#include <cmath>

#include "engine/audio/WavWriter.h"

namespace hm {

void WavAudioOutput::Start(PullFn fn) {
    pull = std::move(fn);
}

void WavAudioOutput::Stop() {
    pull = nullptr;
}

void WavAudioOutput::Clear() {
    samples.clear();
    // Reset together with the samples, or the next Advance would render all the past time again.
    clock = 0;
}

void WavAudioOutput::Advance(double seconds) {
    if (seconds <= 0) return;
    clock += seconds;
    // The total is rounded, not the step: at 48000 Hz, three steps of 1/144 s render 333, 334 and
    // 333 frames.
    const auto due = static_cast<int64_t>(std::llround(clock * rate));
    if (due > FrameCount()) RenderFrames(static_cast<int>(due - FrameCount()));
}

void WavAudioOutput::RenderFrames(int frames) {
    if (frames <= 0) return;
    const size_t start = samples.size();
    samples.resize(start + static_cast<size_t>(frames) * 2, 0.0f);
    if (pull) pull(samples.data() + start, frames);  // no mixer: silence keeps the timeline
}

bool WavAudioOutput::Save(const std::filesystem::path& file, std::string& error) const {
    return WavWriter::Write(file, samples.data(), static_cast<long>(FrameCount()), 2, rate, &error);
}

}  // namespace hm
