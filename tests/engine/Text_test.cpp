#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Resources.h"
#include "core/Utf8.h"
#include "engine/RenderList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ReadingLayout.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace hm {
namespace {

std::vector<std::string> lineTexts(const TextLayout& l) {
    std::vector<std::string> out;
    for (const TextLine& line : l.Lines) {
        std::vector<char32_t> cps;
        for (size_t i = line.First; i < line.First + line.Count; ++i) cps.push_back(l.Glyphs[i].Cp);
        out.push_back(utf8::Encode(cps));
    }
    return out;
}

TextLayout layout(std::string_view text, float size, float maxWidth, HAlign h = HAlign::Left) {
    TextLayoutOptions o;
    o.Size = size;
    o.MaxWidth = maxWidth;
    o.H = h;
    return LayoutText(Font::Default(), text, o);
}

TEST(TextLayout, JapaneseWrapsPerCharacterWithKinsoku) {
    const std::string text = "さんすうのもんだいを、たくさんといてみよう。「たまご」がかえるよ。";
    const std::string joined = [&] {
        std::string s;
        for (const std::string& c : utf8::SplitCharacters(text)) s += c;
        return s;
    }();
    for (float widthEm = 2.0f; widthEm <= 9.0f; widthEm += 0.5f) {
        const float size = 40, maxW = widthEm * size;
        TextLayout l = layout(text, size, maxW);
        ASSERT_GT(l.Lines.size(), 1u);
        std::string rejoined;
        for (size_t i = 0; i < l.Lines.size(); ++i) {
            const std::string line = lineTexts(l)[i];
            rejoined += line;
            const auto cps = utf8::Decode(line);
            ASSERT_FALSE(cps.empty());
            EXPECT_FALSE(i > 0 && IsNoLineStart(cps.front()))
                << "line " << i << " starts with a closing mark: " << line;
            EXPECT_FALSE(i + 1 < l.Lines.size() && IsNoLineEnd(cps.back())) << line;
            // Kinsoku may push one character over; never more than one glyph's width.
            EXPECT_LE(l.Lines[i].Width, maxW + size) << line;
        }
        EXPECT_EQ(rejoined, joined) << "a character was lost or duplicated at width " << widthEm;
    }
    // Per character, not per word: a line of kana fills up to the width.
    TextLayout l = layout("ああああああああああ", 40, 40 * 4.2f);
    ASSERT_EQ(l.Lines.size(), 3u);
    EXPECT_EQ(lineTexts(l)[0], "ああああ");
    EXPECT_EQ(lineTexts(l)[2], "ああ");
}

TEST(TextLayout, EnglishWrapsPerWordAndBreaksOverlongWords) {
    const std::string text = "Solve as many questions as you can before the time runs out";
    TextLayout l = layout(text, 40, 330);
    ASSERT_GT(l.Lines.size(), 2u);
    std::string rejoined;
    for (const std::string& line : lineTexts(l)) {
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        rejoined += (rejoined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(rejoined, text);  // every break fell on a space
    for (const TextLine& line : l.Lines) EXPECT_LE(line.Width, 330.0f);

    TextLayout longWord = layout("Supercalifragilistic", 40, 150);
    EXPECT_GT(longWord.Lines.size(), 1u);
    for (const TextLine& line : longWord.Lines) EXPECT_LE(line.Width, 150.0f);

    // Explicit newlines always break, and unwrapped text keeps to one line per paragraph.
    TextLayoutOptions o;
    o.Wrap = false;
    o.MaxWidth = 10;
    EXPECT_EQ(LayoutText(Font::Default(), "one two\nthree", o).Lines.size(), 2u);
}

TEST(TextLayout, AlignmentAndMeasurement) {
    TextLayout c = layout("Hi", 50, 400, HAlign::Center);
    TextLayout r = layout("Hi", 50, 400, HAlign::Right);
    ASSERT_EQ(c.Lines.size(), 1u);
    EXPECT_NEAR(c.Glyphs.front().X, (400 - c.Lines[0].Width) / 2, 0.01f);
    EXPECT_NEAR(r.Glyphs.front().X, 400 - r.Lines[0].Width, 0.01f);

    float lastW = 0, lastH = 0;
    for (float s = 8; s <= 200; s += 8) {
        TextSize m = MeasureText(Font::Default(), "算数 Math 123", s);
        EXPECT_GT(m.Width, lastW);
        EXPECT_GT(m.Height, lastH);
        lastW = m.Width;
        lastH = m.Height;
    }
    // Two lines are one line step taller than one.
    const Font& f = Font::Default();
    EXPECT_NEAR(MeasureText(f, "a\nb", 40).Height - MeasureText(f, "a", 40).Height, f.LineHeight(40), 0.01f);
    EXPECT_NEAR(MeasureText(f, "a\nb", 40, 1e9f, 1.5f).Height - MeasureText(f, "a", 40).Height,
                1.5f * f.LineHeight(40), 0.01f);
    EXPECT_EQ(MeasureText(f, "", 40).Width, 0.0f);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    const Font& f = Font::Default();
    TextLayoutOptions o;
    struct Case {
        const char* text;
        bool wrap;
        float w, h;
    };
    for (const Case& c : {Case{"ステージクリア！", false, 300, 120}, Case{"Course cleared", false, 500, 200},
                          Case{"Try again tomorrow and hatch every egg", true, 400, 300},
                          Case{"たまごがかえるまであとすこし", true, 260, 260}}) {
        o.Wrap = c.wrap;
        const float s = BestFitSize(f, c.text, c.w, c.h, 10, 200, o);
        ASSERT_GT(s, 10.0f) << c.text;
        ASSERT_LT(s, 200.0f) << c.text;
        auto at = [&](float size) {
            TextLayoutOptions q = o;
            q.Size = size;
            q.MaxWidth = c.wrap ? c.w : 1e9f;
            return LayoutText(f, c.text, q);
        };
        TextLayout fit = at(s);
        EXPECT_LE(fit.Width, c.w + 1e-3f) << c.text;
        EXPECT_LE(fit.Height, c.h + 1e-3f) << c.text;
        TextLayout bigger = at(s + 0.5f);
        EXPECT_TRUE(bigger.Width > c.w || bigger.Height > c.h) << c.text << " could be larger than " << s;
    }
    // Short text in a big box stops at the maximum; nothing fits a tiny box, so the minimum.
    EXPECT_EQ(BestFitSize(f, "1", 1000, 1000, 10, 120, o), 120.0f);
    EXPECT_EQ(BestFitSize(f, "Hello world", 5, 5, 10, 120, o), 10.0f);
}

// Word groups: the pieces that must stay on one line, at every width from narrow to wide.
TEST(TextLayout, WordGroupsKeepExpressionsAndJapaneseWordsWhole) {
    struct Case {
        const char* text;
        std::vector<const char*> whole;
    };
    const Case cases[] = {
        {"Go from left to right. First 14 − 2.", {"14 − 2.", "right."}},
        {"Ones, 9 − 6. Tens, 12 - 3 = 9.", {"9 − 6.", "12 - 3 = 9."}},
        {"Think of 30 as 3 × 10, and 40 as 4 × 10.", {"3 × 10,", "4 × 10."}},
        {"Remember, 1cm = 10mm.", {"1cm = 10mm."}},
        {"The ribbon is 5 cm longer.", {"5 cm"}},
        {"ぜんぶ とると、のこりは 0 だよ。", {"ぜんぶ", "とると、", "のこりは"}},
        {"ひかれる 数を 10 と 4 に 分けると、4 から 7 が ひけるよ。",
         {"ひかれる", "分けると、", "ひけるよ。"}},
        {"十の くらいを たそう。3+4。一の くらいの 5 は そのまま。", {"たそう。", "3+4。", "そのまま。"}},
    };
    TextLayoutOptions o;
    o.Size = 40;
    o.Breaks = LineBreaks::WordGroups;
    for (const Case& c : cases) {
        bool broke = false;
        for (float widthEm = 5.0f; widthEm <= 30.0f; widthEm += 0.5f) {
            o.MaxWidth = widthEm * o.Size;
            const std::vector<std::string> lines = lineTexts(LayoutText(Font::Default(), c.text, o));
            broke |= lines.size() > 1;
            std::string rejoined;
            for (const std::string& line : lines) rejoined += line;
            for (const char* piece : c.whole) {
                const bool onOneLine = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.find(piece) != std::string::npos;
                });
                EXPECT_TRUE(onOneLine) << "\"" << piece << "\" split at " << widthEm << " em in: " << c.text;
            }
            // Breaks fall only where a space was dropped or after 、。: no character is lost.
            std::string squeezed;
            for (char ch : std::string(c.text))
                if (ch != ' ') squeezed += ch;
            std::string rejoinedSqueezed;
            for (char ch : rejoined)
                if (ch != ' ') rejoinedSqueezed += ch;
            EXPECT_EQ(rejoinedSqueezed, squeezed);
        }
        EXPECT_TRUE(broke) << "never wrapped, so nothing was tested: " << c.text;
    }
    // A run of kana without spaces stays whole, where the default breaker splits it.
    o.MaxWidth = 3 * o.Size;
    EXPECT_EQ(LayoutText(Font::Default(), "のこりません", o).Lines.size(), 1u);
    TextLayoutOptions anywhere = o;
    anywhere.Breaks = LineBreaks::Anywhere;
    EXPECT_GT(LayoutText(Font::Default(), "のこりません", anywhere).Lines.size(), 1u);
}

TEST(TextLayout, AnExpressionWiderThanTheBoxShrinksInsteadOfBreaking) {
    const Font& f = Font::Default();
    TextLayoutOptions o;
    o.Breaks = LineBreaks::WordGroups;
    const char* text = "Now 123 + 456 = 579.";
    // Too narrow for the sum at 60: the line overflows rather than splitting "123 + 456 = 579."
    o.Size = 60;
    o.MaxWidth = 300;
    TextLayout wide = LayoutText(f, text, o);
    ASSERT_EQ(wide.Lines.size(), 2u);
    EXPECT_EQ(lineTexts(wide)[1], "123 + 456 = 579.");
    EXPECT_GT(wide.Width, 300.0f);
    // Best fit therefore picks a size at which the sum fits whole on its line.
    const float s = BestFitSize(f, text, 300, 400, 10, 60, o);
    EXPECT_LT(s, 60.0f);
    o.Size = s;
    TextLayout fit = LayoutText(f, text, o);
    EXPECT_LE(fit.Width, 300.0f + 1e-3f);
    for (const std::string& line : lineTexts(fit))
        EXPECT_TRUE(line.find('+') == std::string::npos || line.find("123 + 456 = 579.") != std::string::npos)
            << line;
}

TEST(Text, MissingGlyphDoesNotCrashAndDrawsTheFallbackBox) {
    Font& f = Font::Default();
    const char32_t missing = 0x10FFF0;  // private use plane 16: no face has it
    EXPECT_FALSE(f.HasGlyph(missing));
    EXPECT_TRUE(f.HasGlyph(U'算'));
    const std::string text = "a" + utf8::Encode(missing) + "b";
    TextSize m = MeasureText(f, text, 40);
    EXPECT_TRUE(std::isfinite(m.Width));
    EXPECT_GT(m.Width, MeasureText(f, "ab", 40).Width - 1e-3f);
    RenderList list;
    TextPainter::Draw(list, Affine{}, f, layout(text, 40, 1e9f), Color{});
    EXPECT_GE(list.TriangleCount(), 4u);
    // Invalid UTF-8 is a replacement character, not a crash.
    EXPECT_NO_THROW(MeasureText(f, std::string("\xff\xfe", 2), 40));
}

TEST(Text, AtlasGrowsOnDemandAndKeepsEarlierQuadsValid) {
    Font& f = Font::Default();
    GlyphAtlas& atlas = f.Atlas(Font::BakeSizeFor(97), 0);  // a size no other test uses
    RenderList list;
    TextPainter::Draw(list, Affine::ScaleBy(97.0f / 40.0f, 97.0f / 40.0f), f, layout("算", 40, 1e9f),
                      Color{});
    ASSERT_EQ(atlas.Tex().Width, GlyphAtlas::INITIAL_SIZE);
    const Vertex before = list.Vertices()[0];
    const float u0 = before.U * static_cast<float>(atlas.Tex().Width);
    const float v0 = before.V * static_cast<float>(atlas.Tex().Height);
    const uint32_t version = atlas.Tex().Version;
    // Enough kanji to overflow the first texture in the same frame.
    std::string many;
    for (char32_t cp = U'一'; cp < U'一' + 60; ++cp) many += utf8::Encode(cp);
    TextPainter::Draw(list, Affine::ScaleBy(97.0f / 40.0f, 97.0f / 40.0f), f, layout(many, 40, 1e9f),
                      Color{});
    EXPECT_GT(atlas.Tex().Width * atlas.Tex().Height, GlyphAtlas::INITIAL_SIZE * GlyphAtlas::INITIAL_SIZE);
    EXPECT_GT(atlas.Tex().Version, version);
    EXPECT_EQ(atlas.Tex().Pixels.size(), static_cast<size_t>(atlas.Tex().Width * atlas.Tex().Height));
    // The first glyph's quad still points at the same texels.
    const Vertex after = list.Vertices()[0];
    EXPECT_NEAR(after.U * static_cast<float>(atlas.Tex().Width), u0, 1e-2f);
    EXPECT_NEAR(after.V * static_cast<float>(atlas.Tex().Height), v0, 1e-2f);
    for (const Vertex& v : list.Vertices()) {
        ASSERT_GE(v.U, 0.0f);
        ASSERT_LE(v.U, 1.0f);
        ASSERT_LE(v.V, 1.0f);
    }
}

// An animated size sweeps through bake sizes; the cache must stay within its budget without ever
// dropping an atlas the frame being built (or the one before) still draws from.
TEST(Text, AtlasCacheStaysWithinItsBudgetAndKeepsWhatTheFrameDraws) {
    std::unique_ptr<Font> f = Font::LoadFile(Resources::FontPath());
    std::string kanji;
    for (char32_t cp = U'一'; cp < U'一' + 40; ++cp) kanji += utf8::Encode(cp);
    Texture::TakeRetired();
    RenderList previous;
    size_t mostBytes = 0, mostInUse = 0;
    for (int px = 24; px <= 256; px += 2) {
        Font::NewFrame();
        RenderList list;
        const float scale = static_cast<float>(px) / 40.0f;
        TextPainter::Draw(list, Affine::ScaleBy(scale, scale), *f, layout(kanji, 40, 1e9f), Color{});
        TextPainter::Draw(list, Affine::ScaleBy(scale, scale), *f, layout("5", 40, 1e9f), Color{}, {}, 3,
                          Color{});
        // Every texture the frame and the one before point at is still alive (ASan reports one that
        // is not).
        std::set<const Texture*> inUse;
        for (const RenderList* l : {&list, &previous})
            for (const RenderBatch& b : l->Batches()) inUse.insert(b.Tex);
        size_t inUseBytes = 0;
        for (const Texture* t : inUse) inUseBytes += static_cast<size_t>(t->Width) * t->Height * 4;
        mostInUse = std::max(mostInUse, inUseBytes);
        mostBytes = std::max(mostBytes, f->AtlasBytes());
        previous = std::move(list);
    }
    // Only atlases drawn from recently may stand above the budget.
    EXPECT_LE(mostBytes, Font::ATLAS_BUDGET_BYTES + 2 * mostInUse);
    EXPECT_LT(f->AtlasCount(), 20u);
    const std::vector<uint32_t> retired = Texture::TakeRetired();
    EXPECT_FALSE(retired.empty()) << "a sweep over every size must have dropped some atlases";

    // A dropped size bakes again on its next use.
    Font::NewFrame();
    Font::NewFrame();
    RenderList again;
    TextPainter::Draw(again, Affine::ScaleBy(0.6f, 0.6f), *f, layout(kanji, 40, 1e9f), Color{});
    ASSERT_EQ(again.Batches().size(), 1u);
    EXPECT_EQ(again.Vertices().size(), 4u * 40u);
}

TEST(Text, OutlinePassDrawsUnderneathWithADilatedGlyph) {
    Font& f = Font::Default();
    RenderList list;
    TextPainter::Draw(list, Affine{}, f, layout("5", 60, 1e9f), Color::Hex(0xFF7A6B), {}, 4, Color{});
    ASSERT_EQ(list.Batches().size(), 2u);
    ASSERT_NE(list.Batches()[0].Tex, list.Batches()[1].Tex);
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].R, 255);  // white outline first
    EXPECT_EQ(v[4].G, 0x7A);
    EXPECT_LT(v[0].X, v[4].X);  // and wider
    EXPECT_GT(v[2].X, v[6].X);
}

TEST(ReadingLayout, SpansAtMostOnePointSixTimesTheLetter) {
    struct Case {
        int n;
        float side;
        std::vector<float> xs;
    };
    const float w = 90;
    for (const Case& c : {Case{2, 50, {-36, 36}}, Case{4, 36, {-54, -18, 18, 54}}, Case{1, 50, {0}},
                          Case{3, 48, {-48, 0, 48}}}) {
        auto cells = ReadingLayout::Compute(w, c.n);
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.n));
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(cells[static_cast<size_t>(i)].Side, c.side, 1e-4f) << c.n;
            EXPECT_NEAR(cells[static_cast<size_t>(i)].CenterX, c.xs[static_cast<size_t>(i)], 1e-4f) << c.n;
            EXPECT_NEAR(cells[static_cast<size_t>(i)].CenterUp, c.side / 2 + w / 2, 1e-4f);
        }
    }
    EXPECT_TRUE(ReadingLayout::Compute(90, 0).empty());
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(Text, EnglishIsProportionalWhileDigitsKanaAndOperatorsKeepTheMainFace) {
    Font& f = Font::Default();
    ASSERT_TRUE(f.HasLatinFace());
    const auto latin = [&](char32_t cp, char32_t previous = 0) {
        return (f.GlyphIndex(cp, previous) & Font::LATIN_GLYPH) != 0;
    };
    struct Case {
        char32_t Cp, Previous;
        bool Latin;
    };
    for (const Case& c : {Case{U'T', 0, true},
                          {U'é', 0, true},
                          {U'\'', U'e', true},
                          {U'!', U'p', true},
                          {U' ', U's', true},
                          {U'.', U'g', true},
                          // a sign the main face lacks, whatever comes before it
                          {U'\u2212', U' ', true},
                          {U'\u2212', U'0', true},
                          // a word space after a figure: "Played 3 times"
                          {U' ', U'3', true},
                          // the plate's and the Japanese text's own characters
                          {U'5', U'a', false},
                          {U'.', U'0', false},
                          {U' ', U'ル', false},
                          {U'!', U'い', false},
                          {U'×', 0, false},
                          {U'÷', 0, false},
                          {U'+', U'a', false},
                          {U'あ', 0, false}})
        EXPECT_EQ(latin(c.Cp, c.Previous), c.Latin)
            << static_cast<uint32_t>(c.Cp) << " after " << static_cast<uint32_t>(c.Previous);
    // Proportional: "ill" is much narrower than "mmm"; the main face's letters are all one width.
    EXPECT_LT(MeasureText(f, "ill", 40).Width * 2, MeasureText(f, "mmm", 40).Width);
    EXPECT_FLOAT_EQ(MeasureText(Font::MainFace(), "ill", 40).Width,
                    MeasureText(Font::MainFace(), "mmm", 40).Width);
    // Latin letters stand as tall as the main face's, and the line metrics stay the main face's.
    EXPECT_FLOAT_EQ(f.LineHeight(40), Font::MainFace().LineHeight(40));
    const Font::Bitmap h = f.Rasterize(f.GlyphIndex(U'H'), 100);
    const Font::Bitmap mainH = Font::MainFace().Rasterize(Font::MainFace().GlyphIndex(U'H'), 100);
    EXPECT_NEAR(h.Height, mainH.Height, 2);
    // Placed text uses the same faces its measurement did.
    const TextLayout l = LayoutText(f, "Time's up!", TextLayoutOptions{});
    for (const PlacedGlyph& g : l.Glyphs)
        EXPECT_TRUE(g.Glyph & Font::LATIN_GLYPH) << static_cast<uint32_t>(g.Cp);
}

// Figures spaced by their ink: the point of a version no longer takes a figure's cell, while text
// without the option keeps the even cells a column of numbers lines up on.
TEST(Text, ProportionalFiguresCloseUpAVersionAndKeepTheirFace) {
    Font& f = Font::Default();
    const auto width = [&](const char* text, bool proportional) {
        TextLayoutOptions o;
        o.Size = 40;
        o.ProportionalFigures = proportional;
        return LayoutText(f, text, o).Width;
    };
    // Tabular: every figure and the point are one cell, so "1.1" is as wide as "000".
    EXPECT_FLOAT_EQ(width("1.1", false), width("000", false));
    EXPECT_LT(width("0.1.0", true), width("0.1.0", false) * 0.8f);
    EXPECT_LT(width("1.1", true), width("000", true));
    // The point is now narrower than a figure, and a "1" narrower than a "0".
    EXPECT_LT(width(".", true), width("1", true));
    EXPECT_LT(width("1", true), width("0", true));
    // Letters are as they were; figures stay in the main face, inked within their new advance.
    EXPECT_FLOAT_EQ(width("days", true), width("days", false));
    TextLayoutOptions o;
    o.Size = 40;
    o.ProportionalFigures = true;
    const TextLayout l = LayoutText(f, "10.5", o);
    ASSERT_EQ(l.Glyphs.size(), 4u);
    for (size_t i = 0; i < l.Glyphs.size(); ++i) {
        const PlacedGlyph& g = l.Glyphs[i];
        EXPECT_FALSE(g.Glyph & Font::LATIN_GLYPH);
        const auto [left, right] = f.InkSpan(g.Glyph, 40);
        const float inkLeft = g.X + left, inkRight = g.X + right;
        EXPECT_GE(inkLeft, -1e-3f);
        EXPECT_LE(inkRight, l.Width + 1e-3f);
        if (i + 1 < l.Glyphs.size()) {  // no two inks touch
            EXPECT_LT(inkRight, l.Glyphs[i + 1].X + f.InkSpan(l.Glyphs[i + 1].Glyph, 40).first);
        }
    }
}

}  // namespace
}  // namespace hm
