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

bool IsOperatorCharacter(char32_t cp) {
    static constexpr std::u32string_view chars = U"+-−×÷=<>/＋－＝＜＞≦≧≤≥";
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

// Where a glyph's ink goes from the pen (Shift) and how far the pen moves on (Advance).
struct GlyphSpacing {
    int Glyph;
    float Shift, Advance;
};

// The space each side of a figure's ink when figures are spaced by their ink, per em.
constexpr float FIGURE_SIDE_BEARING = 0.05f;

bool isFigureOrItsPunctuation(char32_t cp) {
    return (cp >= U'0' && cp <= U'9') || cp == U'%' || Font::IsLatinPunctuation(cp);
}

GlyphSpacing spacingOf(const Font& font, char32_t cp, char32_t before, float size, bool proportional) {
    const int g = font.GlyphIndex(cp, before);
    if (!proportional || (g & Font::LATIN_GLYPH) || !isFigureOrItsPunctuation(cp))
        return {g, 0, font.Advance(g, size)};
    const auto [left, right] = font.InkSpan(g, size);
    if (right <= left) {
        // A space after a figure: the word space of the Latin face, when there is one.
        const int word = font.GlyphIndex(cp, U'a');
        return {g, 0, std::min(font.Advance(word, size), font.Advance(g, size))};
    }
    const float bearing = FIGURE_SIDE_BEARING * size;
    return {g, bearing - left, right - left + 2 * bearing};
}

// [SECTION] Word groups

bool isDigit(char32_t cp) {
    return (cp >= U'0' && cp <= U'9') || (cp >= U'０' && cp <= U'９');
}

bool isAsciiLetter(char32_t cp) {
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
}

// Sentence punctuation that may trail a number ("… = 7.") without making it something else.
bool isTrailingPunctuation(char32_t cp) {
    return std::u32string_view(U".,;:!?。、！？").find(cp) != std::u32string_view::npos;
}

// Where a line may break inside a run without spaces: after 、。！？ unless what follows must
// not start a line.
bool breaksAfter(char32_t cp) {
    return cp == U'、' || cp == U'。' || cp == U'！' || cp == U'？';
}

using Run = std::vector<char32_t>;

Run withoutTrailingPunctuation(const Run& run) {
    Run r = run;
    while (r.size() > 1 && isTrailingPunctuation(r.back())) r.pop_back();
    return r;
}

bool isOperatorRun(const Run& run) {
    const Run r = withoutTrailingPunctuation(run);
    return !r.empty() && std::all_of(r.begin(), r.end(), IsOperatorCharacter);
}

bool startsOperand(const Run& run) {
    const char32_t c = run.front();
    return isDigit(c) || c == U'□' || c == U'(' || c == U'（' || c == U'?' || c == U'？';
}

bool endsOperand(const Run& run) {
    const Run r = withoutTrailingPunctuation(run);
    const char32_t c = r.back();
    if (isDigit(c) || c == U'□' || c == U')' || c == U'）' || c == U'?' || c == U'？') return true;
    // "1cm", "10mm": a number written with its unit.
    return isAsciiLetter(c) && std::any_of(r.begin(), r.end(), isDigit);
}

bool isUnitRun(const Run& run) {
    static const std::u32string_view units[] = {U"mm", U"cm", U"m", U"km", U"g", U"kg", U"t",
                                                U"mL", U"dL", U"L", U"kL", U"a", U"ha"};
    const Run r = withoutTrailingPunctuation(run);
    const std::u32string_view v(r.data(), r.size());
    return std::find(std::begin(units), std::end(units), v) != std::end(units);
}

// A space between two pieces that belong to one expression ("14 − 2", "3 × 10", "5 cm").
bool keepsTogether(const Run& before, const Run& after) {
    if (before.empty() || after.empty()) return false;
    const bool opBefore = isOperatorRun(before), opAfter = isOperatorRun(after);
    if (opAfter && (opBefore || endsOperand(before))) return true;
    if (opBefore && startsOperand(after)) return true;
    return isDigit(withoutTrailingPunctuation(before).back()) && isUnitRun(after);
}

std::vector<Unit> splitWordGroups(const std::vector<char32_t>& cps) {
    // Pieces between spaces, each cut after 、。！？; a space is kept as its own unit when a line
    // may break there and folded into the pieces around it when they form one expression.
    std::vector<Unit> units;
    Run lastPiece;  // the piece before a space decides with the one after it
    bool glueNext = false;
    size_t i = 0;
    while (i < cps.size()) {
        if (isSpace(cps[i])) {
            size_t j = i;
            while (j < cps.size() && isSpace(cps[j])) ++j;
            size_t k = j;
            while (k < cps.size() && !isSpace(cps[k])) ++k;
            // The piece after the spaces is the token up to its first break opportunity.
            size_t cut = j;
            while (cut < k && !(cut > j && breaksAfter(cps[cut - 1]) && !IsNoLineStart(cps[cut]))) ++cut;
            const Run next(cps.begin() + static_cast<std::ptrdiff_t>(j),
                           cps.begin() + static_cast<std::ptrdiff_t>(cut));
            const bool together = !units.empty() && !units.back().Space && keepsTogether(lastPiece, next);
            if (together) {
                units.back().Cps.insert(units.back().Cps.end(), cps.begin() + static_cast<std::ptrdiff_t>(i),
                                        cps.begin() + static_cast<std::ptrdiff_t>(j));
                glueNext = true;
            } else {
                for (size_t s = i; s < j; ++s) units.push_back({{cps[s]}, true});
            }
            i = j;
            continue;
        }
        // A piece: up to the next space or break opportunity.
        size_t end = i + 1;
        while (end < cps.size() && !isSpace(cps[end]) &&
               !(breaksAfter(cps[end - 1]) && !IsNoLineStart(cps[end])))
            ++end;
        const Run piece(cps.begin() + static_cast<std::ptrdiff_t>(i),
                        cps.begin() + static_cast<std::ptrdiff_t>(end));
        if (glueNext) {
            units.back().Cps.insert(units.back().Cps.end(), piece.begin(), piece.end());
            glueNext = false;
        } else {
            units.push_back({piece, false});
        }
        lastPiece = piece;
        i = end;
    }
    return units;
}

struct Measurer {
    const Font& font;
    float size;
    bool proportional;
    // `before` is the code point the piece follows on its line: it picks the face of punctuation.
    float width(const std::vector<char32_t>& cps, char32_t before = 0) const {
        float w = 0;
        int prev = 0;
        char32_t prevCp = before;
        for (char32_t cp : cps) {
            const GlyphSpacing s = spacingOf(font, cp, prevCp, size, proportional);
            prevCp = cp;
            w += font.Kerning(prev, s.Glyph, size) + s.Advance;
            prev = s.Glyph;
        }
        return w;
    }
};

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view text, const TextLayoutOptions& o) {
    TextLayout out;
    out.Size = o.Size;
    const Measurer m{font, o.Size, o.ProportionalFigures};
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
        const std::vector<Unit> units =
            o.Breaks == LineBreaks::WordGroups ? splitWordGroups(para) : splitUnits(para);
        for (const Unit& u : units) {
            if (u.Space && line.empty() && wrapped) continue;  // a wrapped line does not start with its break
            const float uw = m.width(u.Cps, line.empty() ? 0 : line.back());
            if (!line.empty() && lineW + uw > maxW + 1e-3f && !u.Space) endLine();
            if (line.empty() && uw > maxW + 1e-3f && u.Cps.size() > 1 && o.Breaks == LineBreaks::Anywhere) {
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
        float x = 0;
        if (o.H == HAlign::Center) x = (alignW - tl.Width) * 0.5f;
        if (o.H == HAlign::Right) x = alignW - tl.Width;
        int prev = 0;
        char32_t prevCp = 0;
        for (char32_t cp : lines[i]) {
            const GlyphSpacing s = spacingOf(font, cp, prevCp, o.Size, o.ProportionalFigures);
            prevCp = cp;
            x += font.Kerning(prev, s.Glyph, o.Size);
            out.Glyphs.push_back({cp, s.Glyph, x + s.Shift, tl.Baseline});
            x += s.Advance;
            prev = s.Glyph;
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
