#pragma once
// JSON text resources by name: "Questions/question_formats" is data/Questions/question_formats.json.
// A missing or malformed table is a DataError naming the file and the offending key, so the game
// stops with one clear message instead of playing broken content.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace hm {

class DataError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources final {
public:
    // Where data lives: $HATCHMATH_DATA_DIR, else share/hatchmath/data beside the binary's bin/, else
    // the configured install prefix's, else the source tree.
    static std::filesystem::path DataDir();
    // Overrides discovery (tests point this at fixtures); an empty path restores discovery.
    static void SetDataDir(const std::filesystem::path& dir);

    static std::filesystem::path PathOf(const std::string& resourceName,
                                        const std::string& extension = ".json");
    static nlohmann::json LoadJson(const std::string& resourceName);
    // Parses JSON text of a resource. Every failure of the parser (bad syntax, a number beyond the
    // range of a double, too deep a nesting) is a DataError naming the resource, the file and the key
    // path where it happened.
    static nlohmann::json ParseJson(const std::string& text, const std::string& resourceName,
                                    const std::filesystem::path& path);
    static std::string LoadText(const std::string& resourceName, const std::string& extension);

    // The font file: $HATCHMATH_FONT, the data folder's fonts/, the build's copy, the system package.
    static std::filesystem::path FontPath();
    // The Latin face drawn for English words, found the same way ($HATCHMATH_LATIN_FONT first).
    static std::filesystem::path LatinFontPath();
};

// Field access with context for error messages: "Questions/question_formats: Entries[3].FormatName: ...".
class JsonField final {
public:
    static const nlohmann::json& Require(const nlohmann::json& object, const std::string& key,
                                         const std::string& context);
    static std::string String(const nlohmann::json& object, const std::string& key,
                              const std::string& context, const std::string& fallback);
    static std::string RequireString(const nlohmann::json& object, const std::string& key,
                                     const std::string& context);
    // A whole number that fits in an int; anything larger is refused, never wrapped.
    static int Int(const nlohmann::json& object, const std::string& key, const std::string& context,
                   int fallback);
    // The same, refused outside [min, max]: the range the game can actually use.
    static int IntInRange(const nlohmann::json& object, const std::string& key, const std::string& context,
                          int fallback, int min, int max);
    // A finite number that fits in a float.
    static float Float(const nlohmann::json& object, const std::string& key, const std::string& context,
                       float fallback);
    static float FloatInRange(const nlohmann::json& object, const std::string& key,
                              const std::string& context, float fallback, float min, float max);
    static bool Bool(const nlohmann::json& object, const std::string& key, const std::string& context,
                     bool fallback);
    static const nlohmann::json& Array(const nlohmann::json& object, const std::string& key,
                                       const std::string& context);  // absent → empty array
};

}  // namespace hm
