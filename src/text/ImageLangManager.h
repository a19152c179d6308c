#pragma once
// Switches every live language-dependent picture group when the language is applied.
#include <cstddef>
#include <vector>

#include "progress/Language.h"

namespace hm {

class ImageLangSwitcher;

class ImageLangManager final {
public:
    static ImageLangManager& Instance();
    ~ImageLangManager();
    ImageLangManager(const ImageLangManager&) = delete;
    ImageLangManager& operator=(const ImageLangManager&) = delete;

    void RegisterToSwitchTarget(ImageLangSwitcher& switcher);
    void RemoveFromTargets(ImageLangSwitcher& switcher);
    void SetMenuLanguage(Language language) { currentLanguage = language; }
    Language GetCurrentLanguage() const { return currentLanguage; }
    // Every registered switcher shows the picture of the current language.
    void UpdateImageLangs();
    size_t TargetCount() const { return SwitchTargets.size(); }

    // Set when the single instance is destroyed at exit, so late unregistrations skip it.
    static inline bool HasBeenDestroyed = false;

private:
    ImageLangManager() = default;
    std::vector<ImageLangSwitcher*> SwitchTargets;
    Language currentLanguage = Language::En;
};

}  // namespace hm
