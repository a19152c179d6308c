// Any bytes as the store's file at start-up. Whatever the file holds, the store must open (on the
// file, a fresh file or in memory), never crash, and take and give back a value afterwards.
#include "FuzzInput.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = hm::fuzz::DataFolder() / "store";
    std::error_code ec;
    fs::remove_all(folder, ec);  // the file, its journals and whatever was moved aside last time
    fs::create_directories(folder);
    const fs::path file = folder / "settings.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    hm::SqliteKeyValueStore store(file);
    store.HasKey("LANGUAGE");
    store.GetString("LANGUAGE");
    store.GetInt("APP_START_COUNTER");
    store.SetInt("APP_START_COUNTER", 7);
    if (store.GetInt("APP_START_COUNTER") != 7) __builtin_trap();
    return 0;
}
