#pragma once
// Keeps one label showing a menu string in the current language. It lives as a child of its label,
// so it goes when the label goes; while it lives, every language change re-labels it.
#include <string>

#include "engine/View.h"

namespace hm {

class Label;

class TextTranslator final : public View {
public:
    // Adds a translator under `label`; with a non-empty key the label shows the key's text at once.
    static TextTranslator& Attach(Label& label, std::string key = {});

    TextTranslator(Label& label, std::string key);
    ~TextTranslator() override;

    // A new key, shown at once ("" leaves the label's text as it is until the next update).
    void SetKey(std::string key);
    const std::string& GetKey() const { return Key; }
    // Writes text into the label this translator serves.
    void SetTextString(const std::string& text_to_set);
    // The label shows GetString of Key.
    void Translate();
    Label& Target() const { return *label; }

    std::string Key;

private:
    Label* label;
};

}  // namespace hm
