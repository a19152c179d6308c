/*
 * Registers itself for its whole lifetime and shows one of two pictures when told the language.
 */
#include "text/ImageLangSwitcher.h"

#include "text/ImageLangManager.h"

namespace hm {

ImageLangSwitcher::ImageLangSwitcher(std::string name) : View(std::move(name)) {
    ImageLangManager::Instance().RegisterToSwitchTarget(*this);
}

ImageLangSwitcher::~ImageLangSwitcher() {
    // The flag is tested first, because a switcher destroyed after the manager must not reach into
    // the dead instance.
    if (!ImageLangManager::HasBeenDestroyed) ImageLangManager::Instance().RemoveFromTargets(*this);
}

void ImageLangSwitcher::SetImageLang(Language lang) {
    if (EnImage) EnImage->SetActive(false);
    if (JpImage) JpImage->SetActive(false);
    View* shown = lang == Language::Jp ? JpImage : lang == Language::En ? EnImage : nullptr;
    if (shown) shown->SetActive(true);
}

}  // namespace hm
