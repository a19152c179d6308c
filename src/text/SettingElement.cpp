/*
 * Ties an element's registration to its lifetime, skipping the removal once the manager has been
 * destroyed.
 */
#include "text/SettingElement.h"

#include "text/MenuStringManager.h"

namespace hm {

SettingElement::SettingElement() {
    MenuStringManager::Instance().RegisterToSettingElementList(*this);
}

SettingElement::~SettingElement() {
    if (!MenuStringManager::HasBeenDestroyed) MenuStringManager::Instance().RemoveFromSettingElements(*this);
}

}  // namespace hm
