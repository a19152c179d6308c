#pragma once
// Frames and shared images leave the game as RGB PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hm {

class PngFile final {
public:
    // Writes rows top first. The file appears complete or not at all (written aside, then renamed).
    static bool WriteRgb(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width,
                         int height, std::string& error);
};

}  // namespace hm
