// Any bytes as the companions list ("UiMenu/other_apps"). A list that loads fits the card and
// hands the browser nothing but https:// addresses.
#include <cstdlib>

#include "FuzzInput.h"
#include "shell/menu/OtherAppDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(data, size, [](const nlohmann::json& j) {
        const auto entries = hm::OtherAppDialog::ParseEntries(j, "fuzz");
        if (entries.size() > hm::OtherAppDialog::MAX_ENTRIES) std::abort();
        for (const hm::OtherAppEntry& e : entries)
            if (!e.Url.empty() && e.Url.rfind("https://", 0) != 0) std::abort();
    });
    return 0;
}
