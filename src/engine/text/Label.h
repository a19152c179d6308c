#pragma once
// A text label: a view that draws its text inside its rectangle.
//
// The layout is redone only when something that shapes it changes (text, size, box, options);
// drawing reuses it. With BestFit the size is the largest between MinSize and MaxSize at which
// the text fits the rectangle (wrapping at its width when Wrap is on); FontSize is then ignored.
#include <string>

#include "core/Color.h"
#include "engine/View.h"
#include "engine/text/TextLayout.h"

namespace hm {

class Font;

class Label final : public View {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x68331C;

    explicit Label(std::string name = {}, std::string text = {});

    void SetText(std::string text) { Text = std::move(text); }
    const std::string& GetText() const { return Text; }
    // The size the text is drawn at (FontSize, or the best-fit size).
    float AppliedSize();
    // The laid-out text in local units (block placed in the rectangle).
    const TextLayout& Layout();
    // The size the text needs at the current FontSize, wrapping at the rectangle's width when Wrap.
    TextSize PreferredSize() const;

    void Draw(DrawContext& ctx) override;

    std::string Text;
    float FontSize = 40;
    Color TextColor = Color::Hex(DEFAULT_COLOR);
    HAlign H = HAlign::Center;
    VAlign V = VAlign::Middle;
    bool Wrap = false;
    // WordGroups: break only between word groups and never inside an expression; a best-fit label
    // shrinks rather than split one, and breaks anywhere only when even MinSize cannot hold it.
    LineBreaks Breaks = LineBreaks::Anywhere;
    float LineSpacing = 1.0f;
    bool BestFit = false;
    float MinSize = 12, MaxSize = 200;
    // Figures spaced by their ink (versions, dates, "7.1 s"); off for numbers that tick or line up.
    bool ProportionalFigures = false;
    float OutlineWidth = 0;  // canvas units; combo messages use a white outline
    Color OutlineColor = Color::White();
    Font* Face = nullptr;  // nullptr: the game's font

private:
    Font& face() const;
    void relayout();

    struct Key {
        std::string Text;
        float FontSize, LineSpacing, MinSize, MaxSize;
        Rect Box;
        HAlign H;
        VAlign V;
        bool Wrap, BestFit, ProportionalFigures;
        LineBreaks Breaks;
        const Font* Face;
        bool operator==(const Key&) const = default;
    };
    Key key() const;
    bool hasLayout = false;
    Key cachedKey{};
    TextLayout layout;
};

}  // namespace hm
