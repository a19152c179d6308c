/*
 * Links the sound managers and the settings store through callbacks, so neither side needs to know
 * the other. A press on a sound button goes to the store, whose change signal then updates the
 * buttons and the music; a change from the settings list takes the same way back.
 */
#include "shell/menu/SoundSettings.h"

#include "engine/View.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/SoundButton.h"
#include "shell/SoundEffectManager.h"

namespace hm {

void ConnectSoundToSettings(const View& owner) {
    // The key and value are looked up inside the callback at every request, so no stale copy is
    // kept.
    SoundEffectManager::SetSoundSettingSource(
        [] { return SettingManager::Instance().GetValue(ParamTable::Instance().SoundSettingKey); });
    SoundButtonManager::Instance().StoreSoundSetting = [](const std::string& value) {
        SettingManager::Instance().SetValue(ParamTable::Instance().SoundSettingKey, value);
    };
    SettingManager::Instance().OnValueChanged.Connect(owner,
                                                      [](const std::string& key, const std::string& value) {
                                                          // The signal carries changes of other settings too,
                                                          // such as the language, and those must not touch the
                                                          // music.
                                                          if (key != ParamTable::Instance().SoundSettingKey)
                                                              return;
                                                          SoundButtonManager::Instance().ShowSetting(value);
                                                          // Off keeps the track running silently, so on
                                                          // brings it back where it is.
                                                          if (value == "ON")
                                                              BgmManager::Instance().TurnOn();
                                                          else
                                                              BgmManager::Instance().TurnOff();
                                                      });
}

void DisconnectSoundFromSettings() {
    // Only the two hooks set directly on the sound side are cleared here; the signal connection
    // was made with the owner.
    SoundEffectManager::SetSoundSettingSource(nullptr);
    SoundButtonManager::Instance().StoreSoundSetting = nullptr;
}

}  // namespace hm
