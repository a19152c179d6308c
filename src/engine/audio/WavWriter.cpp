/*
 * Builds the complete WAV image in memory, a 44-byte header followed by 16-bit samples, then hands
 * it to the file in one write. The put helpers append each number low byte first by shifting, so
 * the layout doesn't depend on the host's byte order. The clip overload forwards to the pointer
 * one as a single channel.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace hm {
namespace {

void put16(std::vector<char>& b, uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putTag(std::vector<char>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& path, const float* interleaved, long frames, int channels,
                      int sampleRate, std::string* error) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * static_cast<uint32_t>(channels) * 2u;
    std::vector<char> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size leaves out the tag and this field: 44 − 8 = 36 header bytes, plus the data.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, static_cast<uint16_t>(channels));
    put32(b, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 48000 Hz mono gives 96000.
    put32(b, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(b, static_cast<uint16_t>(channels * 2));
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    const long count = frames * channels;
    for (long i = 0; i < count; ++i) {
        const float v = std::clamp(interleaved[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 within int16_t; −1 becomes −32767.
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    std::ofstream out(path, std::ios::binary);
    if (out) out.write(b.data(), static_cast<std::streamsize>(b.size()));
    if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool WavWriter::Write(const std::filesystem::path& path, const AudioClip& clip, std::string* error) {
    return Write(path, clip.Samples.data(), clip.Frames(), 1, clip.SampleRate, error);
}

}  // namespace hm
