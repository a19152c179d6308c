/*
 * Keeps the settings in a memory store, filled once from the page's JSON, and sends each change to
 * the page as well. Reads come from memory alone, and a write changes memory first, so a read
 * straight after it sees the new value.
 */
#include "platform/web/WebKeyValueStore.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/web/WebBridge.h"

namespace hm {
WebKeyValueStore::WebKeyValueStore() {
    char* json = hm_store_entries_json();
    LoadEntries(json ? json : "{}", memory);
    std::free(json);
}

void WebKeyValueStore::LoadEntries(const std::string& text, MemoryKeyValueStore& into) {
    // The false turns exceptions off: broken text gives a discarded value, which is not an object
    // and so loads nothing.
    const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
    if (!entries.is_object()) {
        Log::Error("The stored settings are not an object; starting from none");
        return;
    }
    for (const auto& [key, value] : entries.items()) {
        if (value.is_array() && value.size() == 2 && value[0] == "s" && value[1].is_string()) {
            into.SetString(key, value[1].get<std::string>());
        } else if (value.is_array() && value.size() == 2 && value[0] == "i" && value[1].is_number_integer() &&
                   value[1].get<int64_t>() >= INT32_MIN && value[1].get<int64_t>() <= INT32_MAX) {
            // The range was checked in 64 bits, because narrowing first would turn 3000000000 into
            // a negative number that passes.
            into.SetInt(key, static_cast<int32_t>(value[1].get<int64_t>()));
        } else {
            Log::Error("Stored setting " + key + " has no text or 32-bit integer; ignored");
        }
    }
}

void WebKeyValueStore::SetString(const std::string& key, const std::string& value) {
    memory.SetString(key, value);
    hm_store_write(0, key.c_str(), value.c_str(), 0);
}

void WebKeyValueStore::SetInt(const std::string& key, int32_t value) {
    memory.SetInt(key, value);
    hm_store_write(1, key.c_str(), nullptr, value);
}

void WebKeyValueStore::DeleteKey(const std::string& key) {
    memory.DeleteKey(key);
    hm_store_write(2, key.c_str(), nullptr, 0);
}

void WebKeyValueStore::DeleteAll() {
    memory.DeleteAll();
    hm_store_write(3, nullptr, nullptr, 0);
}

}  // namespace hm
