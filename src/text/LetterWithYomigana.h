#pragma once
// One element of the question plate other than a plain character: a main text with an optional
// small reading above it. Numbers, symbols, signs and units, blanks (QuestionBlank derives from it),
// carry marks and letters with readings are all this view; the plate says where its cell is, how big
// it is and how it fits, and drives it with Hide, Appear, ShrinkAndSwell and the strike-through.
//
// Positions are plate coordinates: origin at the plate's centre, y upwards.
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Random.h"
#include "core/Vec2.h"
#include "engine/View.h"
#include "engine/particles/ParticleEmitter.h"
#include "text/FitOption.h"

namespace hm {

class Label;
class LineView;
class ParticleSystem;

class LetterWithYomigana : public View {
public:
    // The strike-through is 0.7 tenths of the letter's smaller side wide, so it reads the same on a
    // small carry digit and a big number.
    static constexpr float STRIKE_WIDTH = 0.7f;
    static constexpr float STRIKE_DURATION = 0.2f;
    static constexpr float scaleUpTime = 1.5f;

    explicit LetterWithYomigana(std::string name = {});

    // `text` is the letter, a comma and its reading ("算,さん", "12,"); x and y are the cell's
    // column and row, the centre sits half a cell in.
    void Setup(const std::string& text, float x_index, float y_index);
    void Setup(const std::string& text, float x_index, float y_index, float relative_size);
    void SetFitOption(const std::string& fit_option);
    std::string GetTextString() const;
    void SetPosition(float x, float y);
    void SetBaseSize(float w, float h);
    void SetTextColor(const Color& color);
    void AddYomigana();
    // Draws the letter as an amount with units (digits full size, units smaller on the same
    // baseline, AmountTextLayout) in place of the one label; call after SetBaseSize. A text without
    // unit letters is left as it is.
    void TypesetUnits();

    void Hide();
    void Appear();
    void ShrinkAndSwell();

    void AddParticle(const ParticleConfig& config, Random& random);
    void PlayParticle();

    bool IsReplaceNeeded() const;
    // Strikes the view through from its top-right to its bottom-left corner, drawn over 0.2 s.
    void AddDiagonalLine();

    float XIndex = 0;
    float YIndex = 0;
    float RelativeSize = 1;
    std::string Yomigana;
    std::string Letter;
    Label* LetterText = nullptr;
    Vec2 BaseSize;
    LetterWithYomigana* LetterToReplaceWhenTriggered = nullptr;
    LetterWithYomigana* NextLetterToTrigger = nullptr;
    ParticleSystem* Particle = nullptr;
    bool HasAlreadyTriggered = false;
    bool IsVisible = true;
    FitOption FitOptionFormat = FitOption::Flexible;

    const std::vector<Label*>& YomiganaLetters() const { return yomiganaLetters; }
    const std::vector<Label*>& AmountRuns() const { return amountRuns; }
    LineView* StrikeLine() const { return strikeLine; }

protected:
    // Every label below the view except those named "InputText" (a blank's typed answer keeps
    // its own colour).
    void colorLabels(View& view, const Color& color);

private:
    std::vector<Label*> yomiganaLetters;
    std::vector<Label*> amountRuns;
    LineView* strikeLine = nullptr;
};

}  // namespace hm
