/*
 * Builds one plate element as a view whose labels, particles and strike line are child views, and
 * animates it through named states. Setup splits the text and fills the main label; SetBaseSize
 * records the size that AddYomigana and TypesetUnits lay their labels out from, so it has to come
 * before them. LetterText keeps the full text even when amount runs are drawn in its place, which
 * lets GetTextString and IsReplaceNeeded work the same for both forms. IsVisible decides whether
 * Hide and Appear start anything.
 */
#include "text/LetterWithYomigana.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/lines/LineView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "text/AmountTextLayout.h"
#include "text/YomiganaLayout.h"

namespace hm {

LetterWithYomigana::LetterWithYomigana(std::string name) : View(std::move(name)) {
    LetterText = &AddChild<Label>("LetterText");
    // The plate's cells are laid out on the main face's even widths, units included.
    LetterText->Face = &Font::MainFace();
    LetterText->Stretch();
    LetterText->BestFit = true;
    LetterText->MaxSize = 400;
    Animator& animator = GetAnimator();
    // Hide and ShrinkAndSwell are played by state name and PopIn is entered through a trigger, so
    // all three are registered before any method can ask for them.
    animator.AddState(Clips::Hide());
    animator.AddTriggeredState(Clips::PopIn());
    animator.AddState(Clips::ShrinkAndSwell());
}

void LetterWithYomigana::Setup(const std::string& text, float x_index, float y_index) {
    // Half a cell moves the index from the cell's edge to its centre: column 3 is stored as 3.5.
    XIndex = x_index + 0.5f;
    YIndex = y_index + 0.5f;
    const LetterAndReading split = YomiganaLayout::Split(text);
    Letter = split.Letter;
    Yomigana = split.Yomigana;
    LetterText->SetText(Letter);
}

void LetterWithYomigana::Setup(const std::string& text, float x_index, float y_index, float relative_size) {
    RelativeSize = relative_size;
    Setup(text, x_index, y_index);
}

void LetterWithYomigana::SetFitOption(const std::string& fit_option) {
    ApplyFitOptionName(fit_option, FitOptionFormat);
}

std::string LetterWithYomigana::GetTextString() const {
    return LetterText->GetText();
}

void LetterWithYomigana::SetPosition(float x, float y) {
    // Plate y grows upwards and anchored y downwards, hence the sign: (10, 20) is anchored at (10,
    // -20).
    SetAnchoredPosition({x, -y});
}

void LetterWithYomigana::SetBaseSize(float w, float h) {
    BaseSize = {w, h};
    SetSizeDelta({w, h});
}

void LetterWithYomigana::SetTextColor(const Color& color) {
    colorLabels(*this, color);
}

void LetterWithYomigana::colorLabels(View& view, const Color& color) {
    for (const auto& child : view.Children()) {
        // Skips the whole subtree of any child whose name contains "InputText", not just the label
        // itself.
        if (child->Name().find("InputText") != std::string::npos) continue;
        if (auto* label = dynamic_cast<Label*>(child.get())) label->TextColor = color;
        // Labels can have children of their own, so the walk goes on below a label it has just
        // coloured.
        colorLabels(*child, color);
    }
}

void LetterWithYomigana::AddYomigana() {
    // Call once per element: each call adds a further set of labels. An empty reading adds none.
    for (const YomiganaGlyph& glyph : YomiganaLayout::Layout(Yomigana, BaseSize.X)) {
        Label& label = AddChild<Label>(glyph.Name, glyph.Text);
        label.BestFit = true;
        label.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {glyph.CenterX, -glyph.CenterY}, {glyph.Side, glyph.Side});
        yomiganaLetters.push_back(&label);
    }
}

void LetterWithYomigana::TypesetUnits() {
    // Existing runs mean the amount is already typeset, so a repeated call does not draw it twice.
    if (!amountRuns.empty() || !AmountTextLayout::HasUnits(Letter)) return;
    const AmountText amount = AmountTextLayout::Layout(Font::MainFace(), Letter, BaseSize.X, BaseSize.Y);
    for (size_t i = 0; i < amount.Runs.size(); ++i) {
        const AmountRun& run = amount.Runs[i];
        Label& label = AddChild<Label>("AmountRun_" + std::to_string(i), run.Text);
        label.Face = &Font::MainFace();
        label.FontSize = run.Size;
        label.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {run.CenterX, -run.CenterY}, {run.Width, run.Height});
        // Runs take over the colour set so far; later SetTextColor calls reach them as children.
        label.TextColor = LetterText->TextColor;
        amountRuns.push_back(&label);
    }
    // The whole text stays in LetterText (read by the answering steps and the hints), just not drawn.
    LetterText->SetActive(false);
}

void LetterWithYomigana::Hide() {
    if (!IsVisible) return;
    IsVisible = false;
    GetAnimator().Play("Hide");
}

void LetterWithYomigana::Appear() {
    // IsVisible starts true, so Appear does nothing until Hide has run.
    if (IsVisible) return;
    IsVisible = true;
    GetAnimator().SetTrigger("Appear");
}

void LetterWithYomigana::ShrinkAndSwell() {
    GetAnimator().Play("ShrinkAndSwell", true);
}

void LetterWithYomigana::AddParticle(const ParticleConfig& config, Random& random) {
    Particle = &AddChild<ParticleSystem>("Particle", config, random);
}

void LetterWithYomigana::PlayParticle() {
    if (Particle) Particle->Play();
}

bool LetterWithYomigana::IsReplaceNeeded() const {
    // Without a linked letter the answer is false; otherwise the shown texts are compared, not the
    // views.
    return LetterToReplaceWhenTriggered && GetTextString() != LetterToReplaceWhenTriggered->GetTextString();
}

void LetterWithYomigana::AddDiagonalLine() {
    // The stroke is measured from the size at this moment, so the view must already have its final
    // size.
    const Vec2 size = Size();
    strikeLine = &AddChild<LineView>("DiagonalLine");
    strikeLine->Stretch();
    // Local space is y-down with the pivot at the centre: top-right is (+w/2, −h/2).
    // A thin coral stroke that stays inside the digit's cell: the old digit must still be readable
    // under it, as a pencil stroke leaves it in a workbook.
    const float hx = size.X * 0.36f, hy = size.Y * 0.36f;
    // A 100 by 50 view gives hx 36 and hy 18, so the stroke runs from (36, -18) to (-36, 18).
    strikeLine->Line.SetPositions({{hx, -hy}, {-hx, hy}});
    strikeLine->Line.WidthMultiplier = STRIKE_WIDTH * std::min(size.X, size.Y) * 0.05f;
    strikeLine->Line.StartColor = strikeLine->Line.EndColor = palette::CORAL;
    strikeLine->Line.DrawGradually(STRIKE_DURATION);
}

}  // namespace hm
