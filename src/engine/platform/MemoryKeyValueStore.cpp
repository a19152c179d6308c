/*
 * Holds both kinds of value in one ordered map of string-or-int32 variants, so a key has a single
 * value of a single type at a time. Setters replace whatever was there, and the typed getters
 * check which type is held before copying it out.
 */
#include "engine/platform/MemoryKeyValueStore.h"

namespace hm {

bool MemoryKeyValueStore::HasKey(const std::string& key) {
    // True for either type, so a key can exist while one getter still returns nullopt.
    return values.contains(key);
}

std::optional<std::string> MemoryKeyValueStore::GetString(const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<int32_t> MemoryKeyValueStore::GetInt(const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::nullopt;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    // Also replaces an int32 held under this key, after which GetInt returns nullopt.
    values[key] = value;
}
void MemoryKeyValueStore::SetInt(const std::string& key, int32_t value) {
    values[key] = value;
}
void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values.erase(key);
}
void MemoryKeyValueStore::DeleteAll() {
    values.clear();
}

std::vector<std::string> MemoryKeyValueStore::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    // The map iterates in std::less order, which gives the byte order Keys() promises.
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

}  // namespace hm
