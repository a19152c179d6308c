/*
 * Turns the bytes of a PNG held in memory into an RGB tile of a given width, keeping the aspect.
 * The checks run from cheap to costly: the limits on width and byte count, the size stated in the
 * header, the chunk lengths, and only then the full decode. The tile is filled after all of them
 * have passed, so a failure leaves it untouched and puts the reason, led by the picture's name, in
 * the error text.
 */
#include "SheetTile.h"

#include <algorithm>
#include <limits>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// Only PNG: the tools write nothing else, and every other decoder would be more to trust.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace hm::cli {
namespace {

// stb sizes its buffer from each chunk's stated length before it reads the chunk, so a short file
// that claims a long one would have it ask for gigabytes: every chunk must fit in the bytes there
// are, up to the closing one.
bool chunksFit(const std::string& png) {
    // PNG stores lengths with the highest byte first. The casts to uint8_t matter where char is
    // signed: a byte of 0xFF would otherwise widen to -1 and spoil the other bytes.
    const auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
            static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
    };
    size_t at = 8;  // the signature
    // A chunk has 12 bytes besides its data: length, type and checksum, 4 each. The loop condition
    // also keeps the subtraction below from wrapping. A first chunk with 13 bytes of data at 8
    // leads to the next at 8 + 12 + 13 = 33.
    while (at + 12 <= png.size()) {
        const uint64_t length = be32(at);
        if (length > png.size() - at - 12) return false;
        if (png.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + static_cast<size_t>(length);
    }
    return false;
}

}  // namespace

bool DecodeSheetTile(const std::string& png, const std::string& name, int width, SheetTile& tile,
                     std::string& error) {
    if (width < 1 || width > MAX_TILE_SIDE) {
        error = name + ": a tile is 1 to " + std::to_string(MAX_TILE_SIDE) + " pixels wide";
        return false;
    }
    // stb takes the length as an int, so a larger size could not be passed on.
    if (png.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = name + ": too large to read";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    if (!stbi_info_from_memory(bytes, static_cast<int>(png.size()), &w, &h, &channels)) {
        error = name + ": not a PNG picture (" + stbi_failure_reason() + ")";
        return false;
    }
    // Worked out from the header alone, before any pixels are decoded. A narrow, tall picture can
    // pass the source limits and still grow too high: 10 x 1000 at width 360 would need 36000
    // rows.
    const long long height = std::max(1LL, static_cast<long long>(h) * width / std::max(1, w));
    if (w > MAX_TILE_SIDE * 4 || h > MAX_TILE_SIDE * 4 || height > MAX_TILE_SIDE) {
        error = name + ": a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels is too large for a tile";
        return false;
    }
    // Has to come before stbi_load_from_memory, which acts on the stated lengths.
    if (!chunksFit(png)) {
        error = name + ": not a PNG picture (a part of it is cut off or runs past its end)";
        return false;
    }
    // Owns stb's buffer and frees it on every way out, including an exception from the allocation
    // below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, static_cast<int>(png.size()), &w, &h, &channels, 3), stbi_image_free);
    if (!pixels) {
        error = name + ": not a PNG picture (" + stbi_failure_reason() + ")";
        return false;
    }
    tile.Width = width;
    tile.Height = static_cast<int>(height);
    tile.Rgb.assign(static_cast<size_t>(tile.Width) * static_cast<size_t>(tile.Height) * 3, 0);
    const float step = static_cast<float>(w) / static_cast<float>(tile.Width);
    const int span = std::max(1, static_cast<int>(step));
    const auto at = [](int x, int y, int rowWidth) {
        return (static_cast<size_t>(y) * static_cast<size_t>(rowWidth) + static_cast<size_t>(x)) * 3;
    };
    for (int y = 0; y < tile.Height; ++y) {
        for (int x = 0; x < tile.Width; ++x) {
            // Rounding in the float product could land one past the edge. The clamp keeps each
            // block's first pixel inside the picture, so n is at least 1.
            const int sx = std::min(w - 1, static_cast<int>(static_cast<float>(x) * step));
            const int sy = std::min(h - 1, static_cast<int>(static_cast<float>(y) * step));
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = 0; dy < span && sy + dy < h; ++dy)
                for (int dx = 0; dx < span && sx + dx < w; ++dx, ++n)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pixels.get()[at(sx + dx, sy + dy, w) + static_cast<size_t>(c)];
            for (int c = 0; c < 3; ++c)
                tile.Rgb[at(x, y, tile.Width) + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(sum[c] / std::max(1, n));
        }
    }
    return true;
}

}  // namespace hm::cli
