#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Resources.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// One question's hint: a keyed lookup in the shipped table, then formatting with its numbers.
void BM_HintLookupAndFormat(benchmark::State& state) {
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_SOURCE_DATA_DIR));
    auto& m = MenuStringManager::Instance();
    m.Reload();
    m.SetMenuLanguage(Language::Jp);
    const std::vector<std::string> args{"8", "5", "13", "30", "40", "70"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.GetString("HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_02", args));
        benchmark::DoNotOptimize(m.GetString("HINT_TIMES_TABLE_7x8"));
    }
    m.SetMenuLanguage(Language::En);
    Resources::SetDataDir({});
}
BENCHMARK(BM_HintLookupAndFormat);

}  // namespace
}  // namespace hm
