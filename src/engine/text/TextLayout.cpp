#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Utf8.h"
#include "engine/text/Font.h"

namespace hm {

bool IsNoLineStart(char32_t cp) {
    static constexpr std::u32string_view chars =
        U"、。，．・：；？！ー‐〜」』）］｝〕〉》】"
        U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U",.:;!?)]}%";
    return chars.find(cp) != std::u32string_view::npos;
}

bool IsNoLineEnd(char32_t cp) {
    static constexpr std::u32string_view chars = U"「『（［｛〔〈《【([{";
    return chars.find(cp) != std::u32string_view::npos;
}

void TextLayout::Offset(float dx, float dy) {
    for (PlacedGlyph& g : Glyphs) {
        g.X += dx;
        g.Baseline += dy;
    }
    for (TextLine& l : Lines) l.Baseline += dy;
}

namespace {

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// A piece that is never split across lines (unless it alone is wider than a line).
struct Unit {
    std::vector<char32_t> Cps;
    bool Space = false;
};

std::vector<Unit> splitUnits(const std::vector<char32_t>& cps) {
    std::vector<Unit> units;
    for (char32_t cp : cps) {
        if (isSpace(cp)) {
            units.push_back({{cp}, true});
        } else if (utf8::IsWideCharacter(cp)) {
            units.push_back({{cp}, false});
        } else if (!units.empty() && !units.back().Space && !utf8::IsWideCharacter(units.back().Cps.back())) {
            units.back().Cps.push_back(cp);  // continues a word
        } else {
            units.push_back({{cp}, false});
        }
    }
    // Kinsoku: glue a no-start character to what precedes it, and an opener to what follows.
    std::vector<Unit> glued;
    for (Unit& u : units) {
        if (!glued.empty() && !u.Space && !glued.back().Space &&
            (IsNoLineStart(u.Cps.front()) || IsNoLineEnd(glued.back().Cps.back()))) {
            glued.back().Cps.insert(glued.back().Cps.end(), u.Cps.begin(), u.Cps.end());
        } else {
            glued.push_back(std::move(u));
        }
    }
    return glued;
}

struct Measurer {
    const Font& font;
    float size;
    // `before` is the code point the piece follows on its line: it picks the face of punctuation.
    float width(const std::vector<char32_t>& cps, char32_t before = 0) const {
        float w = 0;
        int prev = 0;
        char32_t prevCp = before;
        for (char32_t cp : cps) {
            int g = font.GlyphIndex(cp, prevCp);
            prevCp = cp;
            w += font.Kerning(prev, g, size) + font.Advance(g, size);
            prev = g;
        }
        return w;
    }
};

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view text, const TextLayoutOptions& o) {
    TextLayout out;
    out.Size = o.Size;
    const Measurer m{font, o.Size};
    const float maxW = (o.Wrap && std::isfinite(o.MaxWidth)) ? std::max(o.MaxWidth, 0.0f)
                                                             : std::numeric_limits<float>::infinity();

    // Build lines of code points first; glyphs are placed once each line is final.
    std::vector<std::vector<char32_t>> lines;
    const std::vector<char32_t> all = utf8::Decode(text);
    std::vector<char32_t> para;
    auto flushParagraph = [&]() {
        std::vector<char32_t> line;
        float lineW = 0;
        bool wrapped = false;
        auto endLine = [&]() {
            while (!line.empty() && isSpace(line.back())) line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
            lineW = 0;
            wrapped = true;
        };
        for (const Unit& u : splitUnits(para)) {
            if (u.Space && line.empty() && wrapped) continue;  // a wrapped line does not start with its break
            const float uw = m.width(u.Cps, line.empty() ? 0 : line.back());
            if (!line.empty() && lineW + uw > maxW + 1e-3f && !u.Space) endLine();
            if (line.empty() && uw > maxW + 1e-3f && u.Cps.size() > 1) {
                // Longer than a whole line: break between its characters.
                for (char32_t cp : u.Cps) {
                    float cw = m.width({cp}, line.empty() ? 0 : line.back());
                    if (!line.empty() && lineW + cw > maxW + 1e-3f) endLine();
                    line.push_back(cp);
                    lineW += cw;
                }
                continue;
            }
            line.insert(line.end(), u.Cps.begin(), u.Cps.end());
            lineW += uw;
        }
        endLine();
        para.clear();
    };
    for (char32_t cp : all) {
        if (cp == U'\r') continue;
        if (cp == U'\n')
            flushParagraph();
        else
            para.push_back(cp);
    }
    flushParagraph();

    const float lineStep = font.LineHeight(o.Size) * o.LineSpacing;
    const float ascent = font.Ascent(o.Size);
    std::vector<float> widths;
    for (const auto& l : lines) widths.push_back(m.width(l));
    out.Width = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const float alignW = std::isfinite(o.MaxWidth) ? std::max(o.MaxWidth, 0.0f) : out.Width;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine tl;
        tl.First = out.Glyphs.size();
        tl.Width = widths[i];
        tl.Baseline = ascent + lineStep * static_cast<float>(i);
        const float alignedWidth = o.LinesAsBlock ? out.Width : tl.Width;
        float x = 0;
        if (o.H == HAlign::Center) x = (alignW - alignedWidth) * 0.5f;
        if (o.H == HAlign::Right) x = alignW - alignedWidth;
        int prev = 0;
        char32_t prevCp = 0;
        for (char32_t cp : lines[i]) {
            int g = font.GlyphIndex(cp, prevCp);
            prevCp = cp;
            x += font.Kerning(prev, g, o.Size);
            out.Glyphs.push_back({cp, g, x, tl.Baseline});
            x += font.Advance(g, o.Size);
            prev = g;
        }
        tl.Count = out.Glyphs.size() - tl.First;
        out.Lines.push_back(tl);
    }
    const size_t n = out.Lines.size();
    out.Height = n == 0 ? 0 : lineStep * static_cast<float>(n - 1) + font.LineHeight(o.Size);
    return out;
}

TextSize MeasureText(const Font& font, std::string_view text, float size, float maxWidth, float lineSpacing) {
    TextLayoutOptions o;
    o.Size = size;
    o.MaxWidth = maxWidth;
    o.LineSpacing = lineSpacing;
    o.Wrap = std::isfinite(maxWidth);
    TextLayout l = LayoutText(font, text, o);
    return {l.Width, l.Height};
}

float BestFitSize(const Font& font, std::string_view text, float boxWidth, float boxHeight, float minSize,
                  float maxSize, const TextLayoutOptions& options) {
    if (maxSize < minSize) std::swap(maxSize, minSize);
    auto fits = [&](float s) {
        TextLayoutOptions o = options;
        o.Size = s;
        o.MaxWidth = options.Wrap ? boxWidth : std::numeric_limits<float>::infinity();
        TextLayout l = LayoutText(font, text, o);
        return l.Width <= boxWidth + 1e-3f && l.Height <= boxHeight + 1e-3f;
    };
    // Binary search over half steps; wrapping makes fit almost monotonic, so confirm the answer.
    int lo = 0, hi = static_cast<int>(std::floor((maxSize - minSize) * 2.0f));
    auto sizeAt = [&](int k) { return minSize + 0.5f * static_cast<float>(k); };
    if (fits(sizeAt(hi))) return sizeAt(hi);
    if (!fits(sizeAt(0))) return minSize;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (fits(sizeAt(mid)))
            lo = mid;
        else
            hi = mid;
    }
    return sizeAt(lo);
}

}  // namespace hm
