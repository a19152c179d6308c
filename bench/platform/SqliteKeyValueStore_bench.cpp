/*
 * Times a SQLite-backed key-value store on a real file: integer writes, string reads and opening a
 * filled database. Each benchmark works in its own temporary folder, closes its store by leaving a
 * scope or loop body, and only then deletes the folder.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

// mkdtemp creates the folder and overwrites the X's in the string itself, so pattern holds the
// real path when returned.
std::filesystem::path benchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hatchmath-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// One durable write: the cost the game pays for every counter or record it stores.
void BM_StoreSetInt(benchmark::State& state) {
    const auto folder = benchFolder();
    {
        SqliteKeyValueStore store(folder / "settings.db");
        int32_t i = 0;
        for (auto _ : state) {
            // Keys repeat after 500 writes, so the first 500 add keys and later ones overwrite
            // them, which keeps the table from growing with the iteration count.
            store.SetInt("PLAYER1_FIRST_GRADE_NORMAL_COURSE_" + std::to_string(i % 500), i);
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);

void BM_StoreGetString(benchmark::State& state) {
    const auto folder = benchFolder();
    {
        SqliteKeyValueStore store(folder / "settings.db");
        for (int i = 0; i < 500; ++i) store.SetString("KEY" + std::to_string(i), "VALUE" + std::to_string(i));
        int i = 0;
        for (auto _ : state) benchmark::DoNotOptimize(store.GetString("KEY" + std::to_string(i++ % 500)));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreGetString)->Unit(benchmark::kMicrosecond);

// Opening runs the integrity check; this is part of the game's start-up.
void BM_StoreOpen(benchmark::State& state) {
    const auto folder = benchFolder();
    {
        SqliteKeyValueStore store(folder / "settings.db");
        for (int i = 0; i < 2000; ++i) store.SetInt("PLAYER1" + std::to_string(i) + "_STARS", i);
    }
    // The unnamed loop body destroys the store each round, so closing is timed along with opening.
    for (auto _ : state) SqliteKeyValueStore store(folder / "settings.db");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
