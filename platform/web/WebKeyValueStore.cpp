#include "platform/web/WebKeyValueStore.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace hm {
namespace {

// The entries the page read at boot, as JSON; the caller frees the text.
EM_JS(char*, hm_store_entries_json, (), {
    const store = Module.hatchmathStore;
    const out = {};
    if (store && store.entries) store.entries.forEach((value, key) = > { out[key] = value; });
    return hmNewUTF8(JSON.stringify(out));
});

// kind: 0 text, 1 integer, 2 delete the key, 3 delete everything.
EM_JS(void, hm_store_write, (int kind, const char* key, const char* text, int number), {
    const store = Module.hatchmathStore;
    if (!store) return;
    const name = kind == = 3 ? "" : UTF8ToString(key);
    const value = kind == = 0 ? [ "s", UTF8ToString(text) ] : kind == = 1 ? [ "i", number ] : null;
    if (kind == = 3)
        store.entries.clear();
    else if (value)
        store.entries.set(name, value);
    else
        store.entries.delete(name);
    if (!store.db) return;
    store.pending++;
    let tx;
    try {
        tx = store.db.transaction("kv", "readwrite", {durability : "strict"});
        const kv = tx.objectStore("kv");
        if (kind == = 3)
            kv.clear();
        else if (value)
            kv.put(value, name);
        else
            kv.delete(name);
    } catch (e) {
        store.pending--;
        store.failed++;
        console.error("HatchMath: cannot write the store: " + e);
        return;
    }
    tx.oncomplete = () = > {
        store.pending--;
        store.acked++;
    };
    const failed = () = > {
        store.pending--;
        store.failed++;
        console.error("HatchMath: a store write did not reach the disk: " + (tx.error || "aborted"));
    };
    tx.onabort = failed;
});

}  // namespace

WebKeyValueStore::WebKeyValueStore() {
    char* json = hm_store_entries_json();
    LoadEntries(json ? json : "{}", memory);
    std::free(json);
}

void WebKeyValueStore::LoadEntries(const std::string& text, MemoryKeyValueStore& into) {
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
