/*
 * Gathers one line of committed text plus the input method's unfinished composition, and signals
 * each change. OnFocusChanged is the one place that flips the focus flag, and while that flag is
 * off, typed text, compositions and keys are ignored. OnTextEditing replaces the composition,
 * OnTextInput clears it and appends to the text, and OnKey handles deleting, submitting and
 * leaving. Listeners may delete the field, so a handle is checked between one signal and the next
 * use of a member.
 */
#include "engine/TextEntry.h"

#include "core/Utf8.h"
#include "engine/Engine.h"

namespace hm {

TextEntry::TextEntry(std::string name) : View(std::move(name)) {
    RaycastTarget = true;
}

// Counts whole characters, not bytes, so the cut cannot split a UTF-8 sequence: with MaxLength 2,
// "aéb" becomes "aé", three bytes.
std::string TextEntry::cut(const std::string& s) const {
    if (MaxLength <= 0) return s;
    auto chars = utf8::SplitCharacters(s);
    if (chars.size() <= static_cast<size_t>(MaxLength)) return s;
    std::string out;
    for (size_t i = 0; i < static_cast<size_t>(MaxLength); ++i) out += chars[i];
    return out;
}

void TextEntry::SetText(const std::string& value) {
    // Cut before comparing, so a value that differs only past the limit signals nothing.
    std::string v = cut(value);
    if (v == text) return;
    text = std::move(v);
    OnDisplayChanged.Emit();
}

void TextEntry::Focus() {
    if (Engine* e = GetEngine()) {
        e->SetFocus(this);
    } else {
        // No engine holds the focus here, so the field switches itself.
        OnFocusChanged(true);
    }
}

void TextEntry::Unfocus() {
    Engine* e = GetEngine();
    if (e && e->FocusedView() == this) {
        e->SetFocus(nullptr);
    } else if (focused) {
        OnFocusChanged(false);
    }
}

bool TextEntry::OnPointerDown(PointerEvent&) {
    // Taking the press captures the pointer, which brings the release to OnPointerUp.
    return true;
}

void TextEntry::OnPointerUp(PointerEvent& e) {
    // A release outside the field does not focus it.
    if (Interactable && HitTest(e.LocalPosition)) Focus();
}

void TextEntry::OnFocusChanged(bool f) {
    if (focused == f) return;
    focused = f;
    if (!f) {
        // An unfinished composition is dropped, as input methods do when the field closes.
        bool hadComposition = !composition.empty();
        composition.clear();
        Handle<View> self(this);
        if (hadComposition) OnDisplayChanged.Emit();
        if (self) OnEndEdit.Emit(text);
    }
}

void TextEntry::OnTextInput(const std::string& committed) {
    if (!focused) return;
    std::string clean;
    for (const std::string& ch : utf8::SplitCharacters(committed)) {
        // One line: control characters (newlines, tabs) never enter the text.
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20) continue;
        clean += ch;
    }
    composition.clear();
    // In a full field the cut drops the new characters, so only OnDisplayChanged fires, for the
    // cleared composition.
    std::string next = cut(text + clean);
    Handle<View> self(this);
    bool changed = next != text;
    text = std::move(next);
    OnDisplayChanged.Emit();
    if (self && changed) OnValueChanged.Emit(text);
}

void TextEntry::OnTextEditing(const std::string& composing, int) {
    if (!focused || composing == composition) return;
    composition = composing;
    OnDisplayChanged.Emit();
}

bool TextEntry::OnKey(Key key) {
    if (!focused) return false;
    switch (key) {
        case Key::Backspace: {
            if (!composition.empty()) return true;  // the input method edits its own composition
            if (text.empty()) return true;
            auto chars = utf8::SplitCharacters(text);
            // Drops a whole character, however many bytes it has; text is known not to be empty
            // here.
            chars.pop_back();
            std::string next;
            for (auto& c : chars) next += c;
            text = std::move(next);
            Handle<View> self(this);
            OnDisplayChanged.Emit();
            if (self) OnValueChanged.Emit(text);
            return true;
        }
        case Key::Enter: {
            if (!composition.empty()) return true;  // Enter commits the composition in the input method
            Handle<View> self(this);
            OnSubmit.Emit(text);
            // Submitting ends editing too, so OnEndEdit follows OnSubmit if the field was not
            // deleted.
            if (self) Unfocus();
            return true;
        }
        case Key::Escape:
            Unfocus();
            return true;
        case Key::None:
            break;
    }
    return false;
}

void TextEntry::OnActiveChanged(bool active) {
    if (!active) Unfocus();
}

}  // namespace hm
