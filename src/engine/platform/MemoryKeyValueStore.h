#pragma once
// A store that forgets everything when it goes: tests, and the fallback when no file can be kept.
#include <map>
#include <variant>

#include "engine/platform/KeyValueStore.h"

namespace hm {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool HasKey(const std::string& key) override;
    // A value of the other type reads as absent: each key is meant to hold one type only.
    std::optional<std::string> GetString(const std::string& key) override;
    std::optional<int32_t> GetInt(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override;

    size_t Size() const { return values.size(); }

private:
    std::map<std::string, std::variant<std::string, int32_t>, std::less<>> values;
};

}  // namespace hm
