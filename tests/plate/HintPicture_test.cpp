// Counter pictures in the hint balloon: a ten frame's rows keep their columns instead of each
// being centred on its own.
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "plate/HintMessageModel.h"

namespace hm {
namespace {

TEST(HintPicture, CounterPicturesAreToldFromWrittenHints) {
    struct Case {
        const char* Message;
        bool Picture;
    };
    const Case cases[] = {
        {"○ ○ ○ + ○ ○", true},
        {"○ ○ ○ − ○", true},
        {"○ ○ ○ ○ ○ ○ ○ ○ ○ ○ \n○ ○ ○ 　 　 　 　 　 　 　  ", true},
        {"○ ○ + △ △ △", true},
        {"10 は 7 と 3", false},
        {"○ を 3 こ かこう", false},
        {"   ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintMessageModel::IsCounterPicture(c.Message), c.Picture) << c.Message;
}

TEST(HintPicture, ATenFramesRowsStartUnderEachOther) {
    const std::string frame = "○ ○ ○ ○ ○ ○ ○ ○ ○ ○ \n○ ○ ○ 　 　 　 　 　 　 　  ";
    TextLayoutOptions options;
    options.Size = 40;
    options.Wrap = false;
    options.MaxWidth = 1000;
    options.H = HAlign::Center;
    options.LinesAsBlock = true;
    const TextLayout block = LayoutText(Font::MainFace(), frame, options);
    ASSERT_EQ(block.Lines.size(), 2u);
    const float firstRow = block.Glyphs[block.Lines[0].First].X;
    EXPECT_FLOAT_EQ(block.Glyphs[block.Lines[1].First].X, firstRow);
    // The block itself is centred: the widest row sits in the middle of the box.
    EXPECT_NEAR(firstRow + block.Lines[0].Width / 2, 500, 1.0f);
    // Centred line by line, the short row would start further right.
    options.LinesAsBlock = false;
    const TextLayout lines = LayoutText(Font::MainFace(), frame, options);
    EXPECT_GT(lines.Glyphs[lines.Lines[1].First].X, firstRow + 100);
}

}  // namespace
}  // namespace hm
