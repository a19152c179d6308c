#pragma once
// What every loader promises about outside data: any bytes give either a loaded table or a
// DataError that names the file and key. Anything else escaping (another exception, a crash, a
// sanitizer report, a hang) is a finding.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Log.h"
#include "core/Resources.h"

namespace hm::fuzz {

// Lookups that miss log a line and carry on; a million of them would drown the fuzzer's own output.
inline const bool QUIET = (Log::SetSink([](LogLevel, std::string_view) {}), true);

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

template <typename Use>
void JsonOrRefusal(const uint8_t* data, size_t size, Use use) {
    try {
        use(Resources::ParseJson(Text(data, size), "fuzz", "fuzz.json"));
    } catch (const DataError&) {
    }
}

// A data folder of the fuzzer's own, for loaders that read a resource by name: the input becomes
// that resource's file.
inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        const auto p = std::filesystem::temp_directory_path() / ("hm_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        Resources::SetDataDir(p);
        return p;
    }();
    return folder;
}

inline void WriteResource(const std::string& resourceName, const uint8_t* data, size_t size) {
    const std::filesystem::path file = DataFolder() / (resourceName + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace hm::fuzz
