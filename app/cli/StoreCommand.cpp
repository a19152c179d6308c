// `hatchmath-cli store dump [--store FILE]` prints every stored key and value as one JSON object;
// `hatchmath-cli store get KEY [--store FILE]` prints one value as JSON (exit code 1 when absent).
// Both read the game's store ($XDG_DATA_HOME/hatchmath/settings.db) and write nothing to it; a store
// that does not exist yet is not created.
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "progress/SettingManager.h"

namespace hm::cli {
namespace {

nlohmann::ordered_json toJson(const SettingManager::StoredValue& stored) {
    if (const auto* n = std::get_if<int32_t>(&stored.Value)) return *n;
    return std::get<std::string>(stored.Value);
}

int store(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"store"}); !unknown.empty())
        return BadArguments("store: unknown option --" + unknown.front());
    const auto& words = p.Positional();
    const bool dump = words.size() == 1 && words[0] == "dump";
    const bool get = words.size() == 2 && words[0] == "get";
    if (!dump && !get) return BadArguments("store: use `store dump` or `store get KEY`");
    if (p.Has("store") && p.ValueOr("store", "").empty()) return BadArguments("store: --store takes a file");
    const std::filesystem::path file =
        p.Has("store") ? std::filesystem::path(p.ValueOr("store", "")) : SqliteKeyValueStore::DefaultPath();

    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (dump) std::printf("{}\n");
        return dump ? EXIT_OK : EXIT_FAILURE_FOUND;
    }
    Log::SetQuiet(true);
    SqliteKeyValueStore storeFile(file);
    SettingManager& settings = SettingManager::Instance();
    settings.Attach(storeFile);
    int status = EXIT_OK;
    if (dump) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& stored : settings.ListStoredValues()) out[stored.Key] = toJson(stored);
        std::printf("%s\n", out.dump(2).c_str());
    } else if (auto stored = settings.GetStoredValue(words[1])) {
        std::printf("%s\n", toJson(*stored).dump().c_str());
    } else {
        status = EXIT_FAILURE_FOUND;
    }
    settings.Detach();
    return status;
}

const CommandRegistration reg("store", "store dump | store get KEY [--store FILE]", store);

}  // namespace
}  // namespace hm::cli
