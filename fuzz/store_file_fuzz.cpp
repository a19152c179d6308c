// Any bytes as the store's file at start-up, handed over as an image so a run costs no disk: the
// same checks as a file meets when it opens (SQLite's integrity check, a kv table of ours, another
// program's tables left alone), and whatever the bytes hold, a store that takes and gives back a
// value afterwards. What happens to the file itself (set aside, left alone) is the store's tests'.
#include "FuzzInput.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::SqliteKeyValueStore store(hm::fuzz::Text(data, size), "fuzz.db");
    store.HasKey("LANGUAGE");
    store.GetString("LANGUAGE");
    store.GetInt("APP_START_COUNTER");
    store.Keys();
    store.SetInt("APP_START_COUNTER", 7);
    if (store.GetInt("APP_START_COUNTER") != 7) __builtin_trap();
    return 0;
}
