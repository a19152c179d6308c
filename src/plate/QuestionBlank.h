#pragma once
// A blank (□) of the question plate: a letter view whose letter is the expected answer, kept out of
// sight until it is revealed, with a label for what the player types and a focus gauge shown while
// the blank is current.
#include <string>

#include "text/LetterWithYomigana.h"

namespace hm {

class Label;
class ShapeView;

class QuestionBlank final : public LetterWithYomigana {
public:
    static constexpr const char* DRAW_LAYER = "DrawContents";
    static constexpr int DRAW_ORDER = 5;
    // Thickening of a comparison symbol's strokes, as a share of the blank's side.
    static constexpr float SYMBOL_STROKE_SHARE = 0.035f;
    static bool IsComparisonSymbol(const std::string& text);

    explicit QuestionBlank(std::string name = {});

    // `correct_answer` comes with its trailing "," as the plate writes it.
    void Setup(const std::string& correct_answer, int x_index, int y_index, int blank_id);
    const std::string& getCorrectAnswer() const { return Letter; }
    Label& GetInputText() { return *InputText; }

    void StartEmphasizing();
    void StopEmphasizing();
    void ScaleUp();
    void ScaleDown();
    void RevealText();
    // Insets and rounds the box by its own size (call after SetBaseSize), so a blank in a small cell
    // stays a rounded square instead of turning into a pill.
    void ShapeBoxToSize();

    bool IsTapInteractable() const { return tapInteractable; }
    bool HasRevealedText() const { return hasRevealedText; }
    bool IsScaledUp() const { return scaledUp; }

    int Id = 0;
    Label* InputText = nullptr;
    ShapeView* BlankBox = nullptr;  // the □ until the answer is revealed
    ShapeView* FocusGauge = nullptr;

private:
    bool hasRevealedText = false;
    bool tapInteractable = false;
    bool scaledUp = false;
};

}  // namespace hm
