// Any bytes as the menu strings ("UiMenu/menu_strings"), read as the game reads them: by key, with
// numbered and named players and with arguments.
#include "FuzzInput.h"
#include "text/MenuStringManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::MenuStringManager& strings = hm::MenuStringManager::Instance();
    try {
        strings.LoadText(hm::fuzz::Text(data, size), "fuzz");
        for (hm::Language language : {hm::Language::En, hm::Language::Jp}) {
            strings.SetMenuLanguage(language);
            for (const char* key : {"START", "P_PLAYER_2", "P_PLAYER<NAME>", "", "{0}"})
                strings.GetString(key, {"a", "b"});
            for (const hm::MenuStringEntry& entry : strings.Entries()) strings.GetString(entry.Key, {"1"});
        }
    } catch (const hm::DataError&) {
    }
    return 0;
}
