#pragma once
// One key of the answer keypad: a raised rounded key with its caption, reporting its type and label
// to the keypad it belongs to. The press look, the click sound and the disabled grey are the push
// button's.
#include <functional>
#include <string>

#include "plate/AnswerKeypad.h"
#include "shell/PushButton.h"

namespace hm {

class Label;
class ShapeView;

class AnswerInputButton final : public PushButton {
public:
    static constexpr float DIGIT_MAX_SIZE = 150.0f;
    static constexpr float SYMBOL_MAX_SIZE = 260.0f;
    static constexpr float SYMBOL_STROKE = 7.0f;  // canvas units added round a comparison symbol

    AnswerInputButton(std::string name, AnswerKeyType type);

    void SetAnswerLabel(const std::string& answer_label);
    const std::string& AnswerLabel() const { return answerLabel; }
    // Shown keys have an opaque background and a caption; a hidden key keeps its place but shows
    // and takes nothing.
    void SetShown(bool shown);
    bool IsShown() const { return shown; }

    AnswerKeyType Type;
    // The keypad's OnAnswerInputButtonPressed, installed by the keypad.
    std::function<void(AnswerKeyType, const std::string&)> AnswerInputGroup;

private:
    void onClicked();
    std::string answerLabel;
    ShapeView* background = nullptr;
    bool shown = true;
};

}  // namespace hm
