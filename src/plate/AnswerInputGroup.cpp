/*
 * Builds the keypad's keys on a grid and keeps them in step with the AnswerKeypad that holds the
 * input state. Arrange turns the template into slots, and the constructor makes one key per slot.
 * A key press goes to the keypad first, then refresh copies the resulting labels, enabled states
 * and typed answer back to the views. Code that changes the keypad must end with refresh, or the
 * keys show old state.
 */
#include "plate/AnswerInputGroup.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "plate/AnswerInputButton.h"

namespace hm {

// The parameter t is moved into keypadTemplate, so the body must read the member and not t.
AnswerInputGroup::AnswerInputGroup(AnswerKeypadTemplate t, Random& r, std::string name)
    : View(std::move(name)), keypadTemplate(std::move(t)), random(r), keypad(keypadTemplate) {
    const KeypadArrangement arrangement = Arrange(keypadTemplate);
    // Sized by the template's counts and filled by slot index; an index that gets no slot stays
    // null, which refresh has to skip.
    NumberInputButtons.assign(static_cast<size_t>(std::max(0, keypadTemplate.NumberKeyCount)), nullptr);
    DummyButtons.assign(static_cast<size_t>(std::max(0, keypadTemplate.DummyKeyCount)), nullptr);
    auto report = [this](AnswerKeyType type, const std::string& value) {
        OnAnswerInputButtonPressed(type, value);
    };
    for (const KeySlot& slot : arrangement.Slots) {
        auto& key = AddChild<AnswerInputButton>("Key", slot.Type);
        // Anchors are fractions of the grid, so keys scale with the group. In a 4 by 4 grid, Enter
        // at column 3, row 1, spanning three rows, runs from (0.75, 0.25) to (1, 1).
        key.AnchorMin = {static_cast<float>(slot.Column) / static_cast<float>(arrangement.Columns),
                         static_cast<float>(slot.Row) / static_cast<float>(arrangement.Rows)};
        key.AnchorMax = {
            static_cast<float>(slot.Column + slot.ColumnSpan) / static_cast<float>(arrangement.Columns),
            static_cast<float>(slot.Row + slot.RowSpan) / static_cast<float>(arrangement.Rows)};
        key.OffsetMin = key.OffsetMax = {0, 0};
        key.AnswerInputGroup = report;
        switch (slot.Type) {
            case AnswerKeyType::NumberInput:
                key.SetName("NumberKey" + std::to_string(slot.Index));
                NumberInputButtons[static_cast<size_t>(slot.Index)] = &key;
                break;
            case AnswerKeyType::Dummy:
                key.SetName("DummyKey" + std::to_string(slot.Index));
                DummyButtons[static_cast<size_t>(slot.Index)] = &key;
                break;
            case AnswerKeyType::BackSpace:
                key.SetName("BackspaceKey");
                key.SetAnswerLabel("←");
                BackspaceButton = &key;
                break;
            case AnswerKeyType::DotInput:
                key.SetName("DotKey");
                key.SetAnswerLabel(".");
                DotInputButton = &key;
                break;
            case AnswerKeyType::Enter:
                key.SetName("EnterKey");
                key.SetAnswerLabel("OK");
                EnterButton = &key;
                break;
        }
    }
    // The outer callback is looked up at the time of the call, so it may be set after construction
    // or left empty.
    keypad.OnAnswerProvided = [this](const std::string& text) {
        if (OnAnswerProvided) OnAnswerProvided(text);
    };
}

KeypadArrangement AnswerInputGroup::Arrange(const AnswerKeypadTemplate& t) {
    KeypadArrangement a;
    if (AnswerKeypad::KindOf(t.InputType) == KeypadKind::Choices) {
        a.Columns = std::clamp(t.NumberKeyCount, 1, 2);
        for (int i = 0; i < t.NumberKeyCount; ++i)
            a.Slots.push_back({AnswerKeyType::NumberInput, i, i % 2, i / 2});
        // Fillers start on the first row below the choices. Three choices and two fillers give two
        // columns, choices on rows 0 and 1, fillers on row 2, and three rows in all.
        int row = (t.NumberKeyCount + 1) / 2;
        for (int i = 0; i < t.DummyKeyCount; ++i) {
            a.Slots.push_back({AnswerKeyType::Dummy, i, i % a.Columns, row + i / a.Columns});
        }
        a.Rows = std::max(1, row + (t.DummyKeyCount + a.Columns - 1) / a.Columns);
        return a;
    }
    // Digits 1 to 9 in three rows with 7 8 9 on top; 0 in the middle of the bottom row, the point
    // (or a filler) to its left and a filler to its right; backspace and Enter in a fourth column.
    a.Columns = (t.HasBackspace || t.HasEnter) ? 4 : 3;
    a.Rows = 4;
    // The slot index is the digit itself, so a count of 6 places 1 to 5 here and 0 below. Digit 7
    // lands at column 0, row 2 - 6 / 3 = 0, the top row.
    for (int digit = 1; digit <= 9 && digit < t.NumberKeyCount; ++digit) {
        a.Slots.push_back({AnswerKeyType::NumberInput, digit, (digit - 1) % 3, 2 - (digit - 1) / 3});
    }
    if (t.NumberKeyCount > 0) a.Slots.push_back({AnswerKeyType::NumberInput, 0, 1, 3});
    // Fillers are numbered in the order they are placed: beside a point, filler 0 goes to the
    // right; without one, it goes to the left and filler 1 to the right.
    int dummy = 0;
    if (t.HasDot) {
        a.Slots.push_back({AnswerKeyType::DotInput, 0, 0, 3});
    } else if (dummy < t.DummyKeyCount) {
        a.Slots.push_back({AnswerKeyType::Dummy, dummy++, 0, 3});
    }
    if (dummy < t.DummyKeyCount) a.Slots.push_back({AnswerKeyType::Dummy, dummy++, 2, 3});
    if (t.HasBackspace) a.Slots.push_back({AnswerKeyType::BackSpace, 0, 3, 0});
    if (t.HasEnter) {
        // Enter takes what backspace leaves of the fourth column: three rows under it, or all four
        // without it.
        const int top = t.HasBackspace ? 1 : 0;
        a.Slots.push_back({AnswerKeyType::Enter, 0, 3, top, 1, 4 - top});
    }
    return a;
}

void AnswerInputGroup::Setup(const QuestionParams& questionParams) {
    keypad.Setup(questionParams, random);
    refresh();
}

void AnswerInputGroup::OnAnswerInputButtonPressed(AnswerKeyType type, const std::string& input_value) {
    keypad.OnAnswerInputButtonPressed(type, input_value);
    refresh();
}

void AnswerInputGroup::EnableAllButtons() {
    keypad.EnableAllButtons();
    refresh();
}

void AnswerInputGroup::DisableAllButtons() {
    keypad.DisableAllButtons();
    refresh();
}

void AnswerInputGroup::ClearInputs() {
    keypad.ClearInputs();
    refresh();
}

void AnswerInputGroup::SetInputText(Label* label) {
    inputNumbers = label;
    refresh();
}

void AnswerInputGroup::refresh() {
    const std::vector<std::string>& labels = keypad.NumberKeyLabels();
    for (size_t i = 0; i < NumberInputButtons.size(); ++i) {
        AnswerInputButton* key = NumberInputButtons[i];
        if (!key) continue;
        // Labels are set again on each refresh because the keypad decides them; a key beyond the
        // end of its list goes blank.
        key->SetAnswerLabel(i < labels.size() ? labels[i] : "");
        key->SetInteractable(keypad.IsNumberKeyEnabled(static_cast<int>(i)));
    }
    for (AnswerInputButton* key : DummyButtons) {
        if (!key) continue;
        // Showing a filler does not make it inert, since SetShown turns interaction off only when
        // hiding; the next call does that.
        key->SetShown(keypad.AreDummyKeysShown());
        key->SetInteractable(false);
    }
    if (BackspaceButton) BackspaceButton->SetInteractable(keypad.IsBackspaceEnabled());
    if (DotInputButton) {
        DotInputButton->SetShown(keypad.IsDotShown());
        DotInputButton->SetInteractable(keypad.IsDotEnabled());
    }
    if (EnterButton) EnterButton->SetInteractable(keypad.IsEnterEnabled());
    // With no label to write to, the typed answer still lives in the keypad, and SetInputText
    // displays it as soon as one is given.
    if (Label* label = inputNumbers.Get()) label->SetText(keypad.InputAnswer());
}

}  // namespace hm
