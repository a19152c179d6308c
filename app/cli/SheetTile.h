#pragma once
// One picture of a contact sheet (`render --sheet`): PNG bytes decoded and scaled to the tile
// width. The pictures are ours (screenshots the tools wrote) but are read back from disk, so any
// bytes give a tile or an error naming the file.
#include <cstdint>
#include <string>
#include <vector>

namespace hm::cli {

struct SheetTile {
    std::vector<uint8_t> Rgb;  // rows top first, scaled to the tile width
    int Width = 0, Height = 0;
    std::string Caption;
};

// The longest side a tile may have: a picture of an extreme shape scaled to the width would
// otherwise ask for gigabytes.
constexpr int MAX_TILE_SIDE = 8192;

// Box-filtered down (or nearest up) to `width` (1 to MAX_TILE_SIDE), keeping the aspect.
bool DecodeSheetTile(const std::string& png, const std::string& name, int width, SheetTile& tile,
                     std::string& error);

}  // namespace hm::cli
