/*
 * Locates the game's data and font files, loads whole files as text or JSON, and reads typed
 * fields out of parsed objects. A resource name becomes a path under the data directory, the file
 * is read in one go, and JSON text goes through a parser that tracks where it is so that an error
 * can name the key. The field readers then check shape, type and range before converting, and
 * throw DataError with the caller's context in front. The only state shared between calls is the
 * directory override, which each directory lookup consults first.
 */
#include "core/Resources.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace hm {
namespace fs = std::filesystem;
namespace {

// An empty path means that no override is set, which is how DataDir tests it.
fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

// Binary mode keeps the bytes as stored, with no newline translation. An empty file opens normally
// and gives an empty string, so LoadText accepts it while LoadJson fails in the parser.
std::string readFile(const fs::path& path, const std::string& resourceName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(resourceName + ": cannot open " + path.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Nothing is cached: each call searches again, so a changed override or environment variable
// applies to the next lookup. The override and the variable are returned without checking that
// they exist, and a variable set to empty text counts as unset.
fs::path Resources::DataDir() {
    if (!overrideDir().empty()) return overrideDir();
    if (const char* env = std::getenv("HATCHMATH_DATA_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    // An installed tree may be moved (a scratch root, another prefix): look beside the binary first.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The error_code overloads report failure through ec instead of throwing, so an unreadable
    // link just moves the search on.
    if (!ec) {
        // Two parent steps drop the binary's name and its folder: /opt/x/bin/app gives
        // /opt/x/share/hatchmath/data.
        const fs::path besideExe = exe.parent_path().parent_path() / "share" / "hatchmath" / "data";
        if (fs::is_directory(besideExe, ec)) return besideExe;
    }
    // The source tree is the last resort and is returned unchecked; if it is missing too, the
    // error appears when a file is opened.
    if (fs::is_directory(HATCHMATH_INSTALL_DATA_DIR, ec)) return fs::path(HATCHMATH_INSTALL_DATA_DIR);
    return fs::path(HATCHMATH_SOURCE_DATA_DIR);
}

void Resources::SetDataDir(const fs::path& dir) {
    overrideDir() = dir;
}

// The extension is appended, not substituted, so a name that contains a dot keeps it: "a.b"
// becomes "a.b.json".
fs::path Resources::PathOf(const std::string& resourceName, const std::string& extension) {
    return DataDir() / (resourceName + extension);
}

// The path is worked out once, so a parse error names the very file that was read.
nlohmann::json Resources::LoadJson(const std::string& resourceName) {
    const fs::path path = PathOf(resourceName);
    return ParseJson(readFile(path, resourceName), resourceName, path);
}

// Runs the parser with a callback that mirrors the open containers in levels, then turns that
// stack into a key path if parsing throws. For {"Entries":[{"A":1},{"A":x}]} the first inner
// object closes and raises the list index to 1, so the failure at x is reported at Entries[1].A.
nlohmann::json Resources::ParseJson(const std::string& text, const std::string& resourceName,
                                    const fs::path& path) {
    // The parser says where in bytes; the key path is what a person fixing the table looks for.
    // Each open object or list keeps its last key or its element count as the parser walks it.
    struct Level {
        bool list;
        // Counts finished elements, which makes it the zero-based index of the element being read.
        size_t index;
        std::string key;
    };
    std::vector<Level> levels;
    using Event = nlohmann::json::parse_event_t;
    auto track = [&levels](int, Event event, nlohmann::json& parsed) {
        // Only lists count; a value that ends inside an object leaves that object's last key in
        // place.
        auto elementDone = [&levels] {
            if (!levels.empty() && levels.back().list) ++levels.back().index;
        };
        switch (event) {
            case Event::object_start:
                levels.push_back({false, 0, ""});
                break;
            case Event::array_start:
                levels.push_back({true, 0, ""});
                break;
            case Event::key:
                if (!levels.empty() && parsed.is_string()) levels.back().key = parsed.get<std::string>();
                break;
            case Event::object_end:
            case Event::array_end:
                // Pop before counting: the closed container is itself one element of its parent,
                // so the parent's index must move, not its own.
                if (!levels.empty()) levels.pop_back();
                elementDone();
                break;
            case Event::value:
                elementDone();
                break;
        }
        // Returning false would make the parser discard the value.
        return true;
    };
    try {
        return nlohmann::json::parse(text, track);
    } catch (const nlohmann::json::exception& e) {
        std::string where;
        // Outermost level first. An object that has not reached its first key adds nothing, and a
        // dot is written only before a key that follows earlier text.
        for (const Level& level : levels) {
            if (level.list)
                where += "[" + std::to_string(level.index) + "]";
            else if (!level.key.empty())
                where += (where.empty() ? "" : ".") + level.key;
        }
        throw DataError(resourceName + ": malformed JSON in " + path.string() +
                        (where.empty() ? "" : " at " + where) + ": " + e.what());
    }
}

std::string Resources::LoadText(const std::string& resourceName, const std::string& extension) {
    return readFile(PathOf(resourceName, extension), resourceName);
}

// A path from the environment is returned as given, without a check that the file exists. The
// other candidates are tried in order, and since the first comes from DataDir, a directory
// override also affects fonts.
fs::path Resources::FontPath() {
    std::error_code ec;
    if (const char* env = std::getenv("HATCHMATH_FONT"); env && *env) return fs::path(env);
    const char* name = "MTLmr3m.ttf";
    for (const fs::path& candidate : {DataDir() / "fonts" / name, fs::path(HATCHMATH_BUILD_FONT_DIR) / name,
                                      fs::path("/usr/share/fonts/truetype/motoya-l-maruberi") / name}) {
        // With ec, a candidate that cannot be examined counts as absent and the next one is tried.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    throw DataError(std::string("font ") + name + " not found; install fonts-motoya-l-maruberi");
}

// Same search as FontPath, with its own variable, file name and system folder.
fs::path Resources::LatinFontPath() {
    std::error_code ec;
    if (const char* env = std::getenv("HATCHMATH_LATIN_FONT"); env && *env) return fs::path(env);
    const char* name = "Andika-Regular.ttf";
    for (const fs::path& candidate : {DataDir() / "fonts" / name, fs::path(HATCHMATH_BUILD_FONT_DIR) / name,
                                      fs::path("/usr/share/fonts/truetype/andika") / name}) {
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    throw DataError(std::string("font ") + name + " not found; install fonts-sil-andika");
}

// The reference points into object, which must outlive it. A key that is present with a null value
// passes here.
const nlohmann::json& JsonField::Require(const nlohmann::json& object, const std::string& key,
                                         const std::string& context) {
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end()) throw DataError(context + "." + key + ": missing");
    return *it;
}

// Null is refused as a non-string, whereas String would return its fallback.
std::string JsonField::RequireString(const nlohmann::json& object, const std::string& key,
                                     const std::string& context) {
    const auto& v = Require(object, key, context);
    if (!v.is_string()) throw DataError(context + "." + key + ": expected a string");
    return v.get<std::string>();
}

// Absent and null both mean the fallback; a value of another type throws instead of being
// converted.
std::string JsonField::String(const nlohmann::json& object, const std::string& key,
                              const std::string& context, const std::string& fallback) {
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw DataError(context + "." + key + ": expected a string");
    return it->get<std::string>();
}

int JsonField::Int(const nlohmann::json& object, const std::string& key, const std::string& context,
                   int fallback) {
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    // The test goes by how the number was parsed, so 3.0 is refused even though its value is
    // whole.
    if (!it->is_number_integer()) throw DataError(context + "." + key + ": expected a whole number");
    // Unsigned and signed values are compared in their own 64-bit type before narrowing.
    // 3000000000 exceeds 2147483647 and is refused.
    const bool fits = it->is_number_unsigned()
                          ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                          : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                it->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw DataError(context + "." + key + ": " + it->dump() + " is out of range");
    return it->get<int>();
}

// The fallback is checked as well, so it must lie within [min, max].
int JsonField::IntInRange(const nlohmann::json& object, const std::string& key, const std::string& context,
                          int fallback, int min, int max) {
    const int v = Int(object, key, context, fallback);
    if (v < min || v > max)
        throw DataError(context + "." + key + ": " + std::to_string(v) + " is outside " +
                        std::to_string(min) + " … " + std::to_string(max));
    return v;
}

float JsonField::Float(const nlohmann::json& object, const std::string& key, const std::string& context,
                       float fallback) {
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw DataError(context + "." + key + ": expected a number");
    // Read as double so the limit can be tested before narrowing: 1e39 is finite here but too
    // large for a float.
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        throw DataError(context + "." + key + ": " + it->dump() + " is out of range");
    return static_cast<float>(v);
}

float JsonField::FloatInRange(const nlohmann::json& object, const std::string& key,
                              const std::string& context, float fallback, float min, float max) {
    const float v = Float(object, key, context, fallback);
    // Written as a negated test so that NaN fails it; Float returns a fallback unchecked, so NaN
    // could arrive that way.
    if (!(v >= min && v <= max)) {
        std::ostringstream range;
        range << context << "." << key << ": " << v << " is outside " << min << " … " << max;
        throw DataError(range.str());
    }
    return v;
}

// The numbers 0 and 1 are not accepted as booleans.
bool JsonField::Bool(const nlohmann::json& object, const std::string& key, const std::string& context,
                     bool fallback) {
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw DataError(context + "." + key + ": expected true or false");
    return it->get<bool>();
}

// Elements are not type-checked. A found list is returned by reference into object, which must
// outlive it.
const nlohmann::json& JsonField::Array(const nlohmann::json& object, const std::string& key,
                                       const std::string& context) {
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!object.is_object()) throw DataError(context + ": expected an object");
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) throw DataError(context + "." + key + ": expected a list");
    return *it;
}

}  // namespace hm
