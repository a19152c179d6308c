#pragma once
// The keypad view: a grid of AnswerInputButtons for one keypad template, driven by AnswerKeypad.
// It labels the keys, mirrors which are enabled or shown, writes the typed text into the current
// blank's label and passes finished answers on.
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Handle.h"
#include "engine/View.h"
#include "plate/AnswerKeypad.h"

namespace hm {

class AnswerInputButton;
class Label;

struct KeySlot {
    AnswerKeyType Type = AnswerKeyType::NumberInput;
    int Index = 0;  // among keys of its type
    int Column = 0;
    int Row = 0;
    int ColumnSpan = 1;
    int RowSpan = 1;
};

struct KeypadArrangement {
    int Columns = 1;
    int Rows = 1;
    std::vector<KeySlot> Slots;
};

class AnswerInputGroup final : public View {
public:
    AnswerInputGroup(AnswerKeypadTemplate keypadTemplate, Random& random,
                     std::string name = "AnswerInputGroup");

    // The keys of a template on a phone-style grid: 7 8 9 on top, 0 at the bottom; choices two a row.
    static KeypadArrangement Arrange(const AnswerKeypadTemplate& keypadTemplate);

    void Setup(const QuestionParams& questionParams);
    void OnAnswerInputButtonPressed(AnswerKeyType type, const std::string& input_value);
    void EnableAllButtons();
    void DisableAllButtons();
    void ClearInputs();
    void SetCurrentOut(const std::string& outKey) { keypad.SetCurrentOut(outKey); }
    // The label that shows the typed text: the current blank's InputText.
    void SetInputText(Label* label);

    std::function<void(const std::string&)> OnAnswerProvided;

    const std::string& InputType() const { return keypadTemplate.InputType; }
    const AnswerKeypad& Keypad() const { return keypad; }
    std::vector<AnswerInputButton*> NumberInputButtons;
    std::vector<AnswerInputButton*> DummyButtons;
    AnswerInputButton* BackspaceButton = nullptr;
    AnswerInputButton* DotInputButton = nullptr;
    AnswerInputButton* EnterButton = nullptr;

private:
    void refresh();

    AnswerKeypadTemplate keypadTemplate;
    Random& random;
    AnswerKeypad keypad;
    Handle<Label> inputNumbers;
};

}  // namespace hm
