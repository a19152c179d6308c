// `hatchmath-cli render --sheet LIST.json --out FILE [--columns N] [--tile-width PX]`: a contact
// sheet of PNG pictures, each scaled to the tile width under a caption drawn in the game's own
// face. LIST.json is a list of {"file": "picture.png", "caption": "what it shows"}; a relative file
// is read from beside the list.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "QuestionCliOptions.h"
#include "RenderTargets.h"
#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/PngFile.h"

namespace hm::cli {
namespace {

// Pixels of paper around the outside of the sheet and between neighbouring cells. With tiles 360
// wide the columns start 384 apart, at x = 24, 408, 792.
constexpr int GAP = 24;
// The band above each picture. It is counted once in the cell height and again when a picture is
// moved down below its caption, so both uses must agree.
constexpr int CAPTION_HEIGHT = 72;

// Rgb holds Width * Height * 3 bytes with no padding between rows; renderSheet copies whole rows
// on that basis. Width is the same for all tiles of a sheet, while Height follows each picture's
// shape.
struct Tile {
    std::vector<uint8_t> Rgb;  // scaled to the tile width
    int Width = 0, Height = 0;
    std::string Caption;
};

// Box-filtered down (or nearest up) to `width`, keeping the aspect.
bool loadTile(const std::filesystem::path& file, int width, Tile& tile, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb deliver three bytes per pixel whatever the file holds;
    // `channels` only receives the file's own count. The buffer belongs to this function until
    // stbi_image_free below.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    if (!pixels) {
        error = "cannot read " + file.string();
        return false;
    }
    tile.Width = width;
    // Multiplying before dividing keeps the fraction: 1000 x 750 at width 360 gives 750 * 360 /
    // 1000 = 270. A very flat picture, say 2000 x 1, would come to 0 and is raised to one row.
    tile.Height = std::max(1, static_cast<int>(static_cast<long>(h) * width / w));
    tile.Rgb.assign(static_cast<size_t>(tile.Width) * static_cast<size_t>(tile.Height) * 3, 0);
    // Source pixels per tile pixel, used for both axes. From 1000 to 360 the step is about 2.78
    // and span is 2, so 2 x 2 blocks are averaged; from 180 to 360 the step is 0.5 and span is 1,
    // which repeats the nearest pixel.
    const float step = static_cast<float>(w) / static_cast<float>(tile.Width);
    const int span = std::max(1, static_cast<int>(step));
    for (int y = 0; y < tile.Height; ++y) {
        for (int x = 0; x < tile.Width; ++x) {
            const int sx = static_cast<int>(static_cast<float>(x) * step);
            const int sy = static_cast<int>(static_cast<float>(y) * step);
            int sum[3] = {0, 0, 0}, n = 0;
            // Blocks at the right and bottom edges stop at the picture's border, so n counts the
            // pixels really added and the average is taken over those alone.
            for (int dy = 0; dy < span && sy + dy < h; ++dy)
                for (int dx = 0; dx < span && sx + dx < w; ++dx, ++n)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pixels[(static_cast<size_t>(sy + dy) * static_cast<size_t>(w) +
                                          static_cast<size_t>(sx + dx)) *
                                             3 +
                                         static_cast<size_t>(c)];
            for (int c = 0; c < 3; ++c)
                tile.Rgb[(static_cast<size_t>(y) * static_cast<size_t>(tile.Width) + static_cast<size_t>(x)) *
                             3 +
                         static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / std::max(1, n));
        }
    }
    stbi_image_free(pixels);
    return true;
}

// Checks the options, loads every picture, and only then sets up the renderer, so a bad list or
// picture ends the command before anything is drawn or written. The engine draws paper and
// captions, the frame is read back, and the tiles are copied into it before it is saved.
int renderSheet(const Args& args) {
    ArgParser p(args);
    if (!CheckKnownOptions(p, {"sheet", "out", "columns", "tile-width"}, "render")) return EXIT_BAD_ARGUMENTS;
    const std::string* listFile = p.Value("sheet");
    const std::string* out = p.Value("out");
    if (!listFile || listFile->empty() || !out || out->empty())
        return BadArguments("render: --sheet LIST.json and --out FILE are required");
    int columns = 5, tileWidth = 360;
    if (p.Has("columns") && !ParsePositiveInt(p.ValueOr("columns", ""), columns))
        return BadArguments("render: --columns takes a positive whole number");
    if (p.Has("tile-width") && !ParsePositiveInt(p.ValueOr("tile-width", ""), tileWidth))
        return BadArguments("render: --tile-width takes a positive whole number");

    std::ifstream in(*listFile);
    if (!in) return BadArguments("render: cannot read \"" + *listFile + "\"");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test reports together with a wrong type or an empty list. Past that test there is at least
    // one entry, so the divisions by `columns` below never meet 0.
    const nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
    if (list.is_discarded() || !list.is_array() || list.empty())
        return BadArguments("render: " + *listFile + " is not a list of {file, caption}");
    // For a bare "LIST.json" this is empty, and joining it leaves a relative file as it was, to be
    // found from the working directory.
    const std::filesystem::path folder = std::filesystem::path(*listFile).parent_path();
    std::vector<Tile> tiles;
    for (const nlohmann::json& item : list) {
        if (!item.is_object() || !item.contains("file") || !item["file"].is_string())
            return BadArguments("render: every entry of " + *listFile + " needs a \"file\"");
        std::filesystem::path file = item["file"].get<std::string>();
        if (file.is_relative()) file = folder / file;
        Tile tile;
        std::string error;
        if (!loadTile(file, tileWidth, tile, error)) {
            std::fprintf(stderr, "hatchmath-cli: render: %s\n", error.c_str());
            return EXIT_FAILURE_FOUND;
        }
        // An entry without a caption gets an empty one and still takes up a full cell.
        tile.Caption = item.value("caption", "");
        tiles.push_back(std::move(tile));
    }

    int cellHeight = 0;
    // The tallest tile sets the height of all cells, so rows line up and shorter pictures have
    // bare paper beneath them.
    for (const Tile& t : tiles) cellHeight = std::max(cellHeight, t.Height + CAPTION_HEIGHT);
    const int count = static_cast<int>(tiles.size());
    // Fewer pictures than columns narrow the sheet: three pictures give 24 + 3 * 384 = 1176 pixels
    // instead of 1944 for five columns. This must come before the sizes and cellOrigin, which use
    // the reduced number.
    columns = std::min(columns, count);
    // Rounds up so that a part-filled last row counts: 7 pictures in 5 columns give (7 + 4) / 5 =
    // 2.
    const int rows = (count + columns - 1) / columns;
    const int width = GAP + columns * (tileWidth + GAP);
    const int height = GAP + rows * (cellHeight + GAP);

    // The paper and the captions come from the engine; the pictures are laid over them.
    auto runner = HeadlessRunner::Create(width, height);
    if (!runner) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    Engine engine(width, height);
    auto& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    // Top left corner of cell i in sheet pixels, filled row by row. With 5 columns, tiles 360 wide
    // and cells 342 high, cell 6 is column 1 of row 1, at x = 24 + 384 = 408 and y = 24 + 366 =
    // 390. Captions and pictures both use it, which keeps them together.
    auto cellOrigin = [&](int i) {
        return Vec2{static_cast<float>(GAP + (i % columns) * (tileWidth + GAP)),
                    static_cast<float>(GAP + (i / columns) * (cellHeight + GAP))};
    };
    for (int i = 0; i < count; ++i) {
        // Views are placed in canvas units while the layout is in pixels, so positions, sizes and
        // the text limit are all converted.
        const Vec2 at = engine.PixelsToCanvas(cellOrigin(i));
        // 64 of the band's 72 pixels, which leaves 8 between the caption's box and its picture.
        const Vec2 size = engine.PixelsToCanvas({static_cast<float>(tileWidth), CAPTION_HEIGHT - 8.0f});
        auto& caption = engine.Root().AddChild<Label>("Caption", tiles[static_cast<size_t>(i)].Caption);
        caption.Place({0, 0}, {0, 0}, at, size);
        caption.BestFit = true;
        caption.Wrap = true;
        caption.MaxSize = engine.PixelsToCanvas({26, 0}).X;
        caption.TextColor = palette::BROWN;
    }
    runner->RunEngine(engine, runner->Time() + runner->Dt());
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    // The copies below index `rgb` by the planned width and height, so a frame of another size has
    // to be refused here.
    if (!runner->ReadPixelsRGB(rgb, w, h) || w != width || h != height) {
        std::fprintf(stderr, "hatchmath-cli: render: could not read the sheet back\n");
        return EXIT_FAILURE_FOUND;
    }
    for (int i = 0; i < count; ++i) {
        const Tile& t = tiles[static_cast<size_t>(i)];
        const Vec2 origin = cellOrigin(i);
        // The picture starts under the caption band. Its right edge stays inside the row, since
        // the last column ends GAP short of the sheet's width.
        const int ox = static_cast<int>(origin.X), oy = static_cast<int>(origin.Y) + CAPTION_HEIGHT;
        for (int y = 0; y < t.Height && oy + y < height; ++y)
            std::copy_n(
                &t.Rgb[static_cast<size_t>(y) * static_cast<size_t>(t.Width) * 3],
                static_cast<size_t>(t.Width) * 3,
                &rgb[(static_cast<size_t>(oy + y) * static_cast<size_t>(width) + static_cast<size_t>(ox)) *
                     3]);
    }
    std::string error;
    if (!PngFile::WriteRgb(*out, rgb, width, height, error)) {
        std::fprintf(stderr, "hatchmath-cli: render: %s\n", error.c_str());
        return EXIT_FAILURE_FOUND;
    }
    std::printf("%d pictures -> %s\n", count, out->c_str());
    return EXIT_OK;
}

// Constructed at start-up, which is what makes --sheet known to the render command; nothing calls
// renderSheet by name.
const RenderTargetRegistration target("sheet", "--sheet LIST.json --out FILE [--columns N] [--tile-width PX]",
                                      renderSheet);

}  // namespace
}  // namespace hm::cli
