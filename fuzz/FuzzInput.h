#pragma once
// What every loader promises about outside data: any bytes give either a loaded table or a
// DataError that names the file and key. Anything else escaping (another exception, a crash, a
// sanitizer report, a hang) is a finding.
#include <cstddef>
#include <cstdint>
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

}  // namespace hm::fuzz
