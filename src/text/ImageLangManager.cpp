/*
 * Keeps a list of plain pointers to the live switchers and passes the current language to them on
 * request. Setting the language alone changes no picture until UpdateImageLangs runs.
 */
#include "text/ImageLangManager.h"

#include <algorithm>

#include "text/ImageLangSwitcher.h"

namespace hm {

ImageLangManager& ImageLangManager::Instance() {
    static ImageLangManager instance;
    return instance;
}

ImageLangManager::~ImageLangManager() {
    HasBeenDestroyed = true;
}

void ImageLangManager::RegisterToSwitchTarget(ImageLangSwitcher& switcher) {
    SwitchTargets.push_back(&switcher);
}

void ImageLangManager::RemoveFromTargets(ImageLangSwitcher& switcher) {
    std::erase(SwitchTargets, &switcher);
}

void ImageLangManager::UpdateImageLangs() {
    // A copy: a switcher's views may make or drop switchers while they change.
    const auto targets = SwitchTargets;
    // The copy may hold switchers removed during the loop, so each is looked up in the live list
    // before its pointer is used.
    for (ImageLangSwitcher* s : targets)
        if (std::find(SwitchTargets.begin(), SwitchTargets.end(), s) != SwitchTargets.end())
            s->SetImageLang(currentLanguage);
}

}  // namespace hm
