#pragma once
// Options shared by the question commands: --seed and --lang.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "core/Random.h"
#include "text/MenuStringManager.h"

namespace hm::cli {

// Seeds `random` from --seed when given; false (after the error line) on a bad value.
inline bool ApplySeedOption(const ArgParser& parser, Random& random, const char* command) {
    const std::string* seed = parser.Value("seed");
    if (seed == nullptr) return true;
    uint64_t value = 0;
    if (!ParseUInt64(*seed, value)) {
        BadArguments(std::string(command) + ": --seed wants a whole number, not \"" + *seed + "\"");
        return false;
    }
    random.Seed(value);
    return true;
}

// Sets the menu language from --lang en|jp; false (after the error line) on anything else.
inline bool ApplyLanguageOption(const ArgParser& parser, const char* command) {
    const std::string lang = parser.ValueOr("lang", "en");
    if (lang != "en" && lang != "jp") {
        BadArguments(std::string(command) + ": --lang is en or jp, not \"" + lang + "\"");
        return false;
    }
    MenuStringManager::Instance().SetMenuLanguage(lang == "jp" ? Language::Jp : Language::En);
    return true;
}

// Rejects options outside `known`; false after the error line.
inline bool CheckKnownOptions(const ArgParser& parser, const std::vector<std::string>& known,
                              const char* command) {
    const auto unknown = parser.Unknown(known);
    if (!unknown.empty()) {
        BadArguments(std::string(command) + ": unknown option --" + unknown.front());
        return false;
    }
    if (!parser.Positional().empty()) {
        BadArguments(std::string(command) + ": unexpected argument \"" + parser.Positional().front() + "\"");
        return false;
    }
    return true;
}

inline std::string JsonLine(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace hm::cli
