#pragma once
// A one-line text field: tapping focuses it (the platform then opens its keyboard or input
// method), committed text is appended up to MaxLength characters, Backspace deletes the last
// character, Enter submits, Escape ends editing. While an input method composes, the composition
// is shown after the text (DisplayText) but is not part of Text() until committed. Drawing the
// text is a label's job: the owner reads DisplayText() or listens to OnDisplayChanged.
#include <string>

#include "engine/Signal.h"
#include "engine/View.h"

namespace hm {

class TextEntry : public View {
public:
    explicit TextEntry(std::string name = {});

    const std::string& Text() const { return text; }
    // Sets the text (cut to MaxLength characters) without emitting OnValueChanged.
    void SetText(const std::string& value);
    const std::string& Composition() const { return composition; }
    // Text plus the composition in progress.
    std::string DisplayText() const { return text + composition; }
    bool IsComposing() const { return !composition.empty(); }

    int MaxLength = 0;  // characters; 0 = no limit
    bool Interactable = true;
    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    Signal<const std::string&> OnValueChanged;  // committed text changed
    Signal<const std::string&> OnSubmit;        // Enter
    Signal<const std::string&> OnEndEdit;       // focus lost for any reason
    Signal<> OnDisplayChanged;                  // text or composition changed

    bool OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnFocusChanged(bool focused) override;
    void OnTextInput(const std::string& committed) override;
    void OnTextEditing(const std::string& composing, int cursor) override;
    bool OnKey(Key key) override;
    void OnActiveChanged(bool active) override;

private:
    std::string cut(const std::string& s) const;
    std::string text;
    std::string composition;
    bool focused = false;
};

}  // namespace hm
