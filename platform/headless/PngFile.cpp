/*
 * Turns a tightly packed RGB buffer into a PNG through stb_image_write. The size is checked first,
 * the encoder then fills a temporary file beside the target, and a rename puts it in place; a
 * failure at any of these steps sets `error` and returns false.
 */
#include "platform/headless/PngFile.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FALLBACK_NAMES
#include <stb_image_write.h>

namespace hm {

bool PngFile::WriteRgb(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width,
                       int height, std::string& error) {
    // stb is given no buffer length and would read past the end of a short one: a 4x2 image needs
    // exactly 4 * 2 * 3 = 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        error = "image of " + std::to_string(rgb.size()) + " bytes is not " + std::to_string(width) + "x" +
                std::to_string(height) + " RGB";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    if (!stbi_write_png(tmp.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = "cannot write " + tmp.string();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = "cannot rename " + tmp.string() + " to " + file.string() + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace hm
