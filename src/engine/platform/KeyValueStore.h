#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hm {

// The persistent store of texts and 32-bit integers. A write that returned has reached the disk.
// Only the settings store uses it.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) = 0;
    virtual std::optional<int32_t> GetInt(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every stored key, in byte order (tools list the store with it).
    virtual std::vector<std::string> Keys() = 0;
};

}  // namespace hm
