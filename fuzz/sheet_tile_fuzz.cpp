// Any bytes as a picture that `render --sheet` reads back (the only image anything of ours reads;
// the game itself writes its pictures and never reads one): a tile of the asked width, or an
// error naming the file.
#include "FuzzInput.h"
#include "SheetTile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::cli::SheetTile tile;
    std::string error;
    if (hm::cli::DecodeSheetTile(hm::fuzz::Text(data, size), "fuzz.png", 64, tile, error)) {
        if (tile.Width != 64 || tile.Height < 1 || tile.Height > hm::cli::MAX_TILE_SIDE ||
            tile.Rgb.size() != static_cast<size_t>(tile.Width) * static_cast<size_t>(tile.Height) * 3)
            __builtin_trap();
    } else if (error.rfind("fuzz.png: ", 0) != 0) {
        __builtin_trap();
    }
    return 0;
}
