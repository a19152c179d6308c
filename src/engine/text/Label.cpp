/*
 * Turns a label's public fields into a placed text layout and draws it. The fields can be written
 * directly, so nothing marks the layout stale; instead AppliedSize, Layout and Draw first call
 * relayout, which compares the fields with those of the last layout and returns early when they
 * match. PreferredSize stands apart and measures afresh without touching the cache.
 */
#include "engine/text/Label.h"

#include <cmath>
#include <limits>

#include "engine/DrawContext.h"
#include "engine/text/Font.h"
#include "engine/text/TextPainter.h"

namespace hm {

Label::Label(std::string name, std::string text) : View(std::move(name)), Text(std::move(text)) {}

Font& Label::face() const {
    return Face ? *Face : Font::Default();
}

// The values follow the declaration order of Key's fields. A new field that shapes the layout
// belongs here, in Key and in relayout's comparison, or changing it leaves the old layout in
// place.
Label::Key Label::key() const {
    return {Text, FontSize, LineSpacing,         MinSize, MaxSize, LocalRect(), H, V,
            Wrap, BestFit,  ProportionalFigures, Breaks,  Face};
}

void Label::relayout() {
    // Compared field by field first so an unchanged label costs no string copy per frame.
    const Rect box = LocalRect();
    if (hasLayout && cachedKey.Text == Text && cachedKey.FontSize == FontSize &&
        cachedKey.LineSpacing == LineSpacing && cachedKey.MinSize == MinSize &&
        cachedKey.MaxSize == MaxSize && cachedKey.Box == box && cachedKey.H == H && cachedKey.V == V &&
        cachedKey.Wrap == Wrap && cachedKey.BestFit == BestFit &&
        cachedKey.ProportionalFigures == ProportionalFigures && cachedKey.Breaks == Breaks &&
        cachedKey.Face == Face)
        return;
    Key k = key();
    TextLayoutOptions o;
    o.LineSpacing = LineSpacing;
    o.Wrap = Wrap;
    o.H = H;
    o.ProportionalFigures = ProportionalFigures;
    o.Breaks = Breaks;
    o.MaxWidth = box.W > 0 ? box.W : std::numeric_limits<float>::infinity();
    // BestFitSize sets its own size and width limit for each trial, so only the remaining options
    // carry over from o.
    o.Size = BestFit ? BestFitSize(face(), Text, box.W, box.H, MinSize, MaxSize, o) : FontSize;
    layout = LayoutText(face(), Text, o);
    if (BestFit && Wrap && Breaks == LineBreaks::WordGroups && layout.Width > box.W + 1e-3f) {
        // Even the smallest size leaves a piece wider than the box: splitting it beats running
        // past the edge.
        o.Breaks = LineBreaks::Anywhere;
        layout = LayoutText(face(), Text, o);
    }
    float y = box.Y;
    if (V == VAlign::Middle) y = box.Y + (box.H - layout.Height) * 0.5f;
    if (V == VAlign::Bottom) y = box.Y + box.H - layout.Height;
    // Without a width the block is placed by its own width around the pivot.
    float x = box.X;
    // LayoutText has aligned the lines within the widest one; this moves the whole block. A
    // centred block 80 wide starts 40 left of box.X.
    if (box.W <= 0) {
        if (H == HAlign::Center) x -= layout.Width * 0.5f;
        if (H == HAlign::Right) x -= layout.Width;
    }
    layout.Offset(x, y);
    cachedKey = std::move(k);
    hasLayout = true;
}

float Label::AppliedSize() {
    relayout();
    return layout.Size;
}

const TextLayout& Label::Layout() {
    relayout();
    return layout;
}

// Ignores BestFit, so the answer is for FontSize even when the label is drawn at another size.
TextSize Label::PreferredSize() const {
    const Rect box = LocalRect();
    TextLayoutOptions o;
    o.Size = FontSize;
    o.LineSpacing = LineSpacing;
    o.Wrap = Wrap && box.W > 0;
    o.MaxWidth = o.Wrap ? box.W : std::numeric_limits<float>::infinity();
    o.ProportionalFigures = ProportionalFigures;
    o.Breaks = Breaks;
    const TextLayout l = LayoutText(face(), Text, o);
    return {l.Width, l.Height};
}

void Label::Draw(DrawContext& ctx) {
    if (Text.empty()) return;
    relayout();
    const Color c = ctx.Tinted(TextColor);
    if (c.A <= 0) return;
    // The layout holds glyph indices of face(), so it has to be painted with that same font.
    TextPainter::Draw(ctx.List(), ctx.Transform(), face(), layout, c, ctx.Clip(), OutlineWidth,
                      ctx.Tinted(OutlineColor));
}

}  // namespace hm
