#pragma once
// The store on the browser's IndexedDB. The page reads every entry before the game starts (see
// the page's boot script), so reads here are answered from memory at once; each write goes to the
// database as its own transaction with strict durability, in order. A browser offers no way to
// wait for a transaction inside a call, so a write is durable once the page counts it acknowledged
// (Module.hatchmathStore.acked), a few milliseconds after it returns. When the page could not open
// the database the store lives in memory for the run and has said so in the console.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MemoryKeyValueStore.h"

namespace hm {

class WebKeyValueStore final : public KeyValueStore {
public:
    WebKeyValueStore();
    bool HasKey(const std::string& key) override { return memory.HasKey(key); }
    std::optional<std::string> GetString(const std::string& key) override { return memory.GetString(key); }
    std::optional<int32_t> GetInt(const std::string& key) override { return memory.GetInt(key); }
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override { return memory.Keys(); }

    // Loads entries from the page's JSON form ({"key": ["s", "text"] or ["i", 12]}); entries of any
    // other shape are skipped with a log line, never trusted. Exposed for the loader's tests.
    static void LoadEntries(const std::string& json, MemoryKeyValueStore& into);

private:
    MemoryKeyValueStore memory;
};

}  // namespace hm
