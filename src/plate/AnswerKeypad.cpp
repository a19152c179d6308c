/*
 * Turns key presses into a typed text and decides when that text goes to OnAnswerProvided. The
 * Press methods check that a key is enabled and then share OnAnswerInputButtonPressed, which
 * checks no key state itself. On a multi-digit keypad the current blank's expected text sets the
 * length limit, so SetCurrentOut has to come before Setup, and the key states are worked out again
 * from the typed text after a press.
 */
#include "plate/AnswerKeypad.h"

#include <algorithm>

#include "core/Utf8.h"

namespace hm {

// The longer name is tested first because it contains "TEN_KEY" too; the other order would make
// every multi-digit keypad a single-key one. A substring is enough here, while FindTemplate wants
// the whole name.
KeypadKind AnswerKeypad::KindOf(const std::string& inputType) {
    if (inputType.find("TEN_KEY_MULTI_DIGIT") != std::string::npos) return KeypadKind::MultiDigit;
    if (inputType.find("TEN_KEY") != std::string::npos) return KeypadKind::SingleKey;
    return KeypadKind::Choices;
}

const AnswerKeypadTemplate* AnswerKeypad::FindTemplate(const std::vector<AnswerKeypadTemplate>& templates,
                                                       const std::string& inputType) {
    for (const AnswerKeypadTemplate& candidate : templates) {
        if (candidate.InputType == inputType) return &candidate;
    }
    return nullptr;
}

// The initialisers depend on the members' declaration order: kind and labels read keypadTemplate,
// and numberKeyEnabled takes its size from labels. A negative key count gives no keys.
AnswerKeypad::AnswerKeypad(AnswerKeypadTemplate t)
    : keypadTemplate(std::move(t)),
      kind(KindOf(keypadTemplate.InputType)),
      labels(static_cast<size_t>(std::max(0, keypadTemplate.NumberKeyCount))),
      numberKeyEnabled(labels.size(), true) {}

void AnswerKeypad::Setup(const QuestionParams& params, Random& random) {
    questionParams = params;
    // The number of parameters bounds the search, since keys numbered from 0 without gaps lie
    // below it. With OUT0, ANS0 and ANS1 the loop tries 0 to 2 and finds two choices; a missing
    // number is skipped.
    const int entries = static_cast<int>(params.size());
    std::vector<std::string> choices;
    for (int i = 0; i < entries; ++i) {
        auto choice = params.find("ANS" + std::to_string(i));
        if (choice != params.end()) choices.push_back(choice->second);
    }
    if (keypadTemplate.DoAnswerShuffle) random.Shuffle(choices);

    if (kind == KeypadKind::Choices) {
        for (size_t i = 0; i < labels.size(); ++i) {
            // A question with fewer choices than keys leaves the extra keys blank and dead instead of
            // reading past its choices.
            if (i < choices.size()) {
                labels[i] = choices[i];
            } else {
                labels[i].clear();
                numberKeyEnabled[i] = false;
            }
        }
        return;
    }
    for (size_t i = 0; i < labels.size(); ++i) labels[i] = std::to_string(i);
    dummyKeysShown = false;
    if (kind != KeypadKind::MultiDigit) return;
    isDotInputButtonEnabled = false;
    for (int i = 0; i < entries; ++i) {
        auto out = params.find("OUT" + std::to_string(i));
        // One expected answer with a point shows the point key for the whole question, so the
        // key's presence doesn't tell which blank needs it.
        if (out != params.end() && out->second.find('.') != std::string::npos) isDotInputButtonEnabled = true;
    }
    updateKeyStates();
}

// Counts the characters of the expected text, point included: "3.5" allows 3. An unknown blank key
// allows 0, which lets no digit in.
int AnswerKeypad::AllowedLength() const {
    auto out = questionParams.find(currentOutKey);
    return out == questionParams.end() ? 0 : static_cast<int>(utf8::Length(out->second));
}

// Single-key and choice keypads replace the text and hand it over at once. A multi-digit one
// collects: with "12" expected, 1 gives "1" and waits, then 2 gives "12", which reaches the
// allowed length and is handed over without Enter.
void AnswerKeypad::OnAnswerInputButtonPressed(AnswerKeyType type, const std::string& label) {
    // Filler keys stand for nothing on any keypad.
    if (type == AnswerKeyType::Dummy) return;
    if (kind != KeypadKind::MultiDigit) {
        inputAnswer = label;
        if (OnAnswerProvided) OnAnswerProvided(inputAnswer);
        return;
    }
    const int allowed = AllowedLength();
    const auto length = [this] { return static_cast<int>(utf8::Length(inputAnswer)); };
    bool handedOver = false;
    switch (type) {
        case AnswerKeyType::NumberInput:
            if (length() < allowed) inputAnswer += label;
            break;
        case AnswerKeyType::DotInput:
            // A point needs a digit before it and may occur once.
            if (length() < allowed && !inputAnswer.empty() && !isDotAlreadyInput) {
                inputAnswer += ".";
                isDotAlreadyInput = true;
            }
            break;
        case AnswerKeyType::BackSpace:
            if (!inputAnswer.empty()) {
                // Deleting the point makes it available again. Removing one byte removes one whole
                // character, because this kind's labels are plain digits.
                if (inputAnswer.back() == '.') isDotAlreadyInput = false;
                inputAnswer.pop_back();
            }
            break;
        case AnswerKeyType::Enter:
            if (!inputAnswer.empty()) {
                // A trailing point is dropped before the hand-over because answers are compared as
                // text: "3." goes out as "3".
                if (inputAnswer.back() == '.') {
                    inputAnswer.pop_back();
                    isDotAlreadyInput = false;
                }
                if (OnAnswerProvided) OnAnswerProvided(inputAnswer);
                handedOver = true;
            }
            break;
        case AnswerKeyType::Dummy:
            break;  // returned above
    }
    updateKeyStates();
    // One press hands over at most once, so Enter on a full-length text is judged once, not twice.
    if (!handedOver && !inputAnswer.empty() && length() == allowed && OnAnswerProvided)
        OnAnswerProvided(inputAnswer);
}

void AnswerKeypad::PressNumberKey(int index) {
    if (!IsNumberKeyEnabled(index)) return;
    OnAnswerInputButtonPressed(AnswerKeyType::NumberInput, labels[static_cast<size_t>(index)]);
}

void AnswerKeypad::PressDot() {
    if (IsDotEnabled()) OnAnswerInputButtonPressed(AnswerKeyType::DotInput, ".");
}

void AnswerKeypad::PressBackspace() {
    if (IsBackspaceEnabled()) OnAnswerInputButtonPressed(AnswerKeyType::BackSpace, "");
}

void AnswerKeypad::PressEnter() {
    if (IsEnterEnabled()) OnAnswerInputButtonPressed(AnswerKeyType::Enter, "");
}

bool AnswerKeypad::IsNumberKeyEnabled(int index) const {
    return index >= 0 && index < static_cast<int>(numberKeyEnabled.size()) &&
           numberKeyEnabled[static_cast<size_t>(index)];
}

void AnswerKeypad::setNumberKeysEnabled(bool enabled) {
    for (size_t i = 0; i < numberKeyEnabled.size(); ++i) {
        // Choice keys without a choice stay dead.
        numberKeyEnabled[i] = enabled && !(kind == KeypadKind::Choices && labels[i].empty());
    }
}

// Derives the multi-digit key states from the text. An allowed length of 0 makes the empty text
// count as full, which disables the number keys; backspace needs something to delete.
void AnswerKeypad::updateKeyStates() {
    if (kind != KeypadKind::MultiDigit) return;
    const bool full = static_cast<int>(utf8::Length(inputAnswer)) == AllowedLength();
    if (full) {
        setNumberKeysEnabled(false);
        dotEnabled = false;
    } else {
        setNumberKeysEnabled(true);
    }
    const bool typed = !inputAnswer.empty();
    backspaceEnabled = typed;
    dotEnabled = typed;
}

void AnswerKeypad::EnableAllButtons() {
    setNumberKeysEnabled(true);
    backspaceEnabled = true;
    dotEnabled = true;
    enterEnabled = true;
    // Runs last so that it can narrow what was just switched on: on a multi-digit keypad with
    // nothing typed, backspace goes off again.
    updateKeyStates();
}

void AnswerKeypad::DisableAllButtons() {
    setNumberKeysEnabled(false);
    backspaceEnabled = false;
    dotEnabled = false;
    // Enter goes with the other keys: a keypad waiting for a judgement must not submit again.
    enterEnabled = false;
}

// Leaves the key states alone. After a full text the number keys stay disabled until the states
// are worked out again, for instance by EnableAllButtons.
void AnswerKeypad::ClearInputs() {
    inputAnswer.clear();
    isDotAlreadyInput = false;
}

}  // namespace hm
