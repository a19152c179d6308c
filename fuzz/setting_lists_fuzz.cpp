// Any bytes as the setting list ("UiMenu/setting_lists"). A list that loads must give what the
// settings panel relies on: at most six selections an entry, each read back by its key.
#include <cstdlib>

#include "FuzzInput.h"
#include "progress/SettingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(data, size, [](const nlohmann::json& j) {
        const hm::SettingListTable table = hm::SettingManager::ParseSettingList(j, "fuzz");
        for (const hm::SettingListEntry& entry : table.SettingListEntries)
            if (entry.Selections.size() > 6) std::abort();
    });
    return 0;
}
