#pragma once
// The keypad's rules without its buttons: labels, which keys are enabled or shown, what has been
// typed, and when a finished text is handed to the play panel. A keypad view forwards clicks here
// and mirrors the key states.
//
// Three kinds, by the template's input type: single key ("TEN_KEY"), multi-digit
// ("TEN_KEY_MULTI_DIGIT": digits accumulate up to the expected answer's length, with backspace, a
// point key for decimal questions and an optional Enter key), and choices (any other type: the keys
// show the question's ANS values).
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "questions/QuestionParams.h"

namespace hm {

enum class AnswerKeyType { NumberInput = 0, DotInput = 1, Enter = 2, BackSpace = 3, Dummy = 4 };

enum class KeypadKind { SingleKey, MultiDigit, Choices };

// What a keypad template provides.
struct AnswerKeypadTemplate {
    std::string InputType;
    int NumberKeyCount = 10;
    int DummyKeyCount = 0;
    bool HasBackspace = false;
    bool HasDot = false;
    bool HasEnter = false;
    bool DoAnswerShuffle = false;
};

class AnswerKeypad final {
public:
    using AnswerHandler = std::function<void(const std::string&)>;

    static KeypadKind KindOf(const std::string& inputType);
    // The first template whose input type equals `inputType` exactly; nullptr when none does.
    static const AnswerKeypadTemplate* FindTemplate(const std::vector<AnswerKeypadTemplate>& templates,
                                                    const std::string& inputType);

    explicit AnswerKeypad(AnswerKeypadTemplate keypadTemplate);

    AnswerHandler OnAnswerProvided;

    // `random` shuffles the choices when the template asks for it.
    void Setup(const QuestionParams& questionParams, Random& random);
    void SetCurrentOut(const std::string& outKey) { currentOutKey = outKey; }
    const std::string& CurrentOut() const { return currentOutKey; }

    // A click as a key reports it, whatever the key's state (the view only clicks enabled keys).
    void OnAnswerInputButtonPressed(AnswerKeyType type, const std::string& label);
    // Clicks on keys by position, as the view delivers them: a disabled or absent key does nothing.
    void PressNumberKey(int index);
    void PressDot();
    void PressBackspace();
    void PressEnter();

    void EnableAllButtons();
    void DisableAllButtons();
    void ClearInputs();

    KeypadKind Kind() const { return kind; }
    const std::string& InputAnswer() const { return inputAnswer; }
    int AllowedLength() const;
    const std::vector<std::string>& NumberKeyLabels() const { return labels; }
    bool IsNumberKeyEnabled(int index) const;
    bool IsBackspaceEnabled() const { return keypadTemplate.HasBackspace && backspaceEnabled; }
    bool IsDotShown() const { return keypadTemplate.HasDot && isDotInputButtonEnabled; }
    bool IsDotEnabled() const { return IsDotShown() && dotEnabled; }
    bool IsEnterEnabled() const { return keypadTemplate.HasEnter && enterEnabled; }
    bool AreDummyKeysShown() const { return dummyKeysShown; }
    bool IsDotInputButtonEnabled() const { return isDotInputButtonEnabled; }

private:
    void updateKeyStates();
    void setNumberKeysEnabled(bool enabled);

    AnswerKeypadTemplate keypadTemplate;
    KeypadKind kind;
    QuestionParams questionParams;
    std::vector<std::string> labels;
    std::vector<bool> numberKeyEnabled;
    bool backspaceEnabled = true;
    bool dotEnabled = true;
    bool enterEnabled = true;
    bool dummyKeysShown = true;
    std::string inputAnswer;
    bool isDotInputButtonEnabled = false;
    bool isDotAlreadyInput = false;
    std::string currentOutKey;
};

}  // namespace hm
