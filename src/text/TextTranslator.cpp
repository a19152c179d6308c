/*
 * Binds a label to a menu key: construction registers the translator with the menu-string manager,
 * and Translate pushes the looked-up text into the label. Destruction unregisters it, so the
 * manager keeps no dangling pointer.
 */
#include "text/TextTranslator.h"

#include "engine/text/Label.h"
#include "text/MenuStringManager.h"

namespace hm {

TextTranslator& TextTranslator::Attach(Label& label, std::string key) {
    return label.AddChild<TextTranslator>(label, std::move(key));
}

TextTranslator::TextTranslator(Label& target, std::string key)
    : View("TextTranslator"), Key(std::move(key)), label(&target) {
    MenuStringManager::Instance().RegisterToTranslationList(*this);
    // With an empty key the label keeps its text, as Translate would overwrite it with "".
    if (!Key.empty()) Translate();
}

TextTranslator::~TextTranslator() {
    // At exit the manager may already be gone while views still unwind.
    if (!MenuStringManager::HasBeenDestroyed)
        MenuStringManager::Instance().RemoveFromTranslationTargets(*this);
}

void TextTranslator::SetKey(std::string key) {
    Key = std::move(key);
    if (!Key.empty()) Translate();
}

void TextTranslator::SetTextString(const std::string& text_to_set) {
    label->SetText(text_to_set);
}

void TextTranslator::Translate() {
    SetTextString(MenuStringManager::Instance().GetString(Key));
}

}  // namespace hm
