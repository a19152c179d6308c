#include "platform/headless/WavAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace hm {
namespace {

void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

void WavAudioOutput::Start(PullFn fn) { pull = std::move(fn); }

void WavAudioOutput::Stop() { pull = nullptr; }

void WavAudioOutput::Clear() {
    samples.clear();
    clock = 0;
}

void WavAudioOutput::Advance(double seconds) {
    if (seconds <= 0) return;
    clock += seconds;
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
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);
    put32(out, static_cast<uint32_t>(rate));
    put32(out, static_cast<uint32_t>(rate) * 4);
    put16(out, 4);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        const float clipped = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0f))));
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace hm
