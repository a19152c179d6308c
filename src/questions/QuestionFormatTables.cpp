/*
 * Turns the JSON text of the two question tables into typed structs, checking presence, type and
 * range while it reads and throwing a DataError that names the place at fault. A load reads the
 * whole file, compares it with the text kept from the last load of that path, and parses only when
 * the two differ. Parsing goes from the root object to its entries and, for a layout, on to each
 * of its lists. Names that refer to other keys or tables are stored as they stand, not resolved.
 * Callers of the load functions share one read-only table per path for as long as the file's text
 * stays the same.
 */
#include "questions/QuestionFormatTables.h"

#include <cstdio>
#include <limits>
#include <map>

#include "core/Resources.h"

namespace hm {
namespace {

using nlohmann::json;

// Builds the place used in error messages: context "T", list "UnitLinks" and index 2 give
// "T.UnitLinks[2]". Indexes count from 0, as in the JSON.
std::string indexed(const std::string& context, const char* list, size_t i) {
    return context + "." + list + "[" + std::to_string(i) + "]";
}

const json& requireList(const json& object, const std::string& key, const std::string& context) {
    const json& v = JsonField::Require(object, key, context);
    if (!v.is_array()) throw DataError(context + "." + key + ": expected a list");
    return v;
}

using Limits = QuestionFormatTables;

// The limit holds for each list by itself, not for columns times rows. A list of exactly
// MAX_GRID_CELLS entries passes. The check runs before any entry is read, so an oversized list
// costs no reserve or parsing.
const json& gridList(const json& entry, const char* key, const std::string& context) {
    const json& list = JsonField::Array(entry, key, context);
    if (list.size() > static_cast<size_t>(Limits::MAX_GRID_CELLS))
        throw DataError(context + "." + key + ": " + std::to_string(list.size()) + " entries, more than " +
                        std::to_string(Limits::MAX_GRID_CELLS));
    return list;
}

std::vector<Spacing> readSpacings(const json& entry, const char* key, const std::string& context) {
    std::vector<Spacing> out;
    const json& list = gridList(entry, key, context);
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = indexed(context, key, i);
        // FloatInRange is given a fallback of 0, so the key is demanded first: a column or row
        // without "s" must be an error, not a width of zero. An explicit 0 is within the range.
        JsonField::Require(list[i], "s", where);
        out.push_back({JsonField::FloatInRange(list[i], "s", where, 0.0f, 0.0f, Limits::MAX_SPACING)});
    }
    return out;
}

std::vector<KeyLink> readKeyLinks(const json& entry, const char* key, const std::string& context) {
    std::vector<KeyLink> out;
    const json& list = JsonField::Array(entry, key, context);
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = indexed(context, key, i);
        out.push_back({JsonField::RequireString(list[i], "Target", where),
                       JsonField::RequireString(list[i], "LinkedKey", where)});
    }
    return out;
}

// For numbers that have no sensible default. Require runs first, so the 0.0f handed on is only a
// filler and never stands in for a missing key.
float requireFloat(const json& object, const char* key, const std::string& context, float min, float max) {
    JsonField::Require(object, key, context);
    return JsonField::FloatInRange(object, key, context, 0.0f, min, max);
}

int requireInt(const json& object, const char* key, const std::string& context, int min, int max) {
    JsonField::Require(object, key, context);
    return JsonField::IntInRange(object, key, context, 0, min, max);
}

// Shapes may reach a little past the plate's edge cells, no further.
constexpr float MIN_SHAPE_POINT = -1.0f;
// Measured against the largest grid allowed, not against the entry's own. A point far outside a
// small layout therefore still passes here.
constexpr float MAX_SHAPE_POINT = Limits::MAX_GRID_CELLS + 1.0f;

// Reads one layout. FormatName comes first because the messages for all later fields carry it:
// entry 3 named "A" gives a context ending in Entries[3]("A"). QuestionParams and QuestionType are
// left empty, as they belong to a play's list.
QuestionEntry readEntry(const json& e, const std::string& at) {
    QuestionEntry q;
    q.FormatName = JsonField::RequireString(e, "FormatName", at);
    const std::string ctx = at + "(\"" + q.FormatName + "\")";
    q.X_Spacings = readSpacings(e, "X_Spacings", ctx);
    q.Y_Spacings = readSpacings(e, "Y_Spacings", ctx);

    const json& rows = gridList(e, "TextFormats", ctx);
    for (size_t i = 0; i < rows.size(); ++i)
        q.TextFormats.push_back(
            {JsonField::RequireString(rows[i], "Format", indexed(ctx, "TextFormats", i))});

    const json& triggers = JsonField::Array(e, "TriggerLinks", ctx);
    for (size_t i = 0; i < triggers.size(); ++i) {
        const std::string where = indexed(ctx, "TriggerLinks", i);
        const json& t = triggers[i];
        // The braces fill TriggerLink by position and all four members are strings, so a changed
        // order here or in the struct would still compile and silently swap their meaning. Each
        // field may be absent and is then "".
        q.TriggerLinks.push_back(
            {JsonField::String(t, "Trigger", where, ""), JsonField::String(t, "Preprocess", where, ""),
             JsonField::String(t, "ShootFrom", where, ""), JsonField::String(t, "ShootTo", where, "")});
    }
    q.AppearTimingLinks = readKeyLinks(e, "AppearTimingLinks", ctx);
    q.DisappearTimingLinks = readKeyLinks(e, "DisappearTimingLinks", ctx);

    const json& options = JsonField::Array(e, "FormatOptions", ctx);
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string where = indexed(ctx, "FormatOptions", i);
        const json& o = options[i];
        // Also filled by position: the two flags are both bool, so their order must stay that of
        // FormatOption.
        q.FormatOptions.push_back({JsonField::RequireString(o, "Key", where),
                                   JsonField::Bool(o, "SuppressSymbolParticle", where, false),
                                   JsonField::Bool(o, "SkipWhenZero", where, false),
                                   JsonField::String(o, "FitOption", where, "")});
    }
    q.UnitLinks = readKeyLinks(e, "UnitLinks", ctx);

    const json& carries = JsonField::Array(e, "CarryFormats", ctx);
    for (size_t i = 0; i < carries.size(); ++i) {
        const std::string where = indexed(ctx, "CarryFormats", i);
        const json& c = carries[i];
        CarryFormat cf;
        cf.Name = JsonField::RequireString(c, "Name", where);
        cf.Replace = JsonField::String(c, "Replace", where, "");
        cf.Next = JsonField::String(c, "Next", where, "");
        // Cell indexes are zero-based, hence the limit less one. Only the overall grid limit is
        // applied; whether the cell exists in this layout's own spacings is not checked here.
        cf.X_Index = requireInt(c, "X_Index", where, 0, Limits::MAX_GRID_CELLS - 1);
        cf.Y_Index = requireInt(c, "Y_Index", where, 0, Limits::MAX_GRID_CELLS - 1);
        cf.X_Offset = JsonField::FloatInRange(c, "X_Offset", where, 0.0f, -Limits::MAX_CARRY_OFFSET,
                                              Limits::MAX_CARRY_OFFSET);
        cf.Y_Offset = JsonField::FloatInRange(c, "Y_Offset", where, 0.0f, -Limits::MAX_CARRY_OFFSET,
                                              Limits::MAX_CARRY_OFFSET);
        // The fallback is 1, full size, unlike the offsets, whose fallback of 0 means no shift.
        cf.RelSize = JsonField::FloatInRange(c, "RelSize", where, 1.0f, 0.0f, Limits::MAX_REL_SIZE);
        q.CarryFormats.push_back(std::move(cf));
    }

    const json& shapes = JsonField::Array(e, "ShapeFormats", ctx);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const std::string where = indexed(ctx, "ShapeFormats", i);
        const json& s = shapes[i];
        ShapeFormat sf;
        sf.Key = JsonField::RequireString(s, "Key", where);
        // Any string is accepted as the shape; this reader does not compare it with the known
        // kinds.
        sf.Shape = JsonField::RequireString(s, "Shape", where);
        sf.X1 = requireFloat(s, "X1", where, MIN_SHAPE_POINT, MAX_SHAPE_POINT);
        sf.Y1 = requireFloat(s, "Y1", where, MIN_SHAPE_POINT, MAX_SHAPE_POINT);
        sf.X2 = requireFloat(s, "X2", where, MIN_SHAPE_POINT, MAX_SHAPE_POINT);
        sf.Y2 = requireFloat(s, "Y2", where, MIN_SHAPE_POINT, MAX_SHAPE_POINT);
        sf.Width = requireFloat(s, "Width", where, 0.0f, Limits::MAX_LINE_WIDTH);
        q.ShapeFormats.push_back(std::move(sf));
    }

    // Optional here, while the type table requires it, because a play's list takes the value from
    // there.
    q.AnswerInputType = JsonField::String(e, "AnswerInputType", ctx, "");
    q.PlayTime = JsonField::FloatInRange(e, "PlayTime", ctx, 0.0f, 0.0f, Limits::MAX_PLAY_TIME);
    // Ignored in this table (the type table's value counts), but still never more than a play can do.
    q.CalcLoad = JsonField::IntInRange(e, "CalcLoad", ctx, 0, 0, Limits::MAX_CALC_LOAD);
    return q;
}

// The last text and parse of each file, by path.
template <typename Table>
struct ParseCache {
    // Each path maps to the file's full text and the table parsed from it. Replacing an entry does
    // not invalidate tables already handed out, since their holders share ownership.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const Table>>> byPath;
};

json parseText(const std::string& text, const std::string& resourceName, const std::string& path) {
    return Resources::ParseJson(text, resourceName, path);
}

// One read of the whole file; a stream copy costs more than the rest of a list build's table work.
std::string readWholeFile(const std::string& path, const std::string& resourceName) {
    // Binary mode keeps the bytes as they are on disk, with no line-end translation.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) throw DataError(resourceName + ": cannot open " + path);
    std::string text;
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells them
    // apart. It must be asked before fclose, after which the stream may no longer be used. Closing
    // comes before the throw so that a failed read does not leave the file open.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw DataError(resourceName + ": cannot read " + path);
    return text;
}

// The file is read on every call and the whole text compared, so an edit is picked up by the next
// load without relying on file times. Only the parse is saved.
template <typename Table, typename Parse>
std::shared_ptr<const Table> loadCached(ParseCache<Table>& cache, const std::string& resourceName,
                                        Parse parse) {
    const std::string path = Resources::PathOf(resourceName).string();
    std::string text = readWholeFile(path, resourceName);
    auto it = cache.byPath.find(path);
    if (it != cache.byPath.end() && it->second.first == text) return it->second.second;
    // Parsing finishes before the cache is touched. If it throws, the earlier entry stays, and
    // restoring the old text makes it a hit again.
    auto table = std::make_shared<const Table>(parse(parseText(text, resourceName, path), resourceName));
    // The text can be moved because the parse is done with it. The table pointer is copied, so
    // cache and caller share one object.
    cache.byPath[path] = {std::move(text), table};
    return table;
}

}  // namespace

// Works on JSON already parsed, and uses resourceName only in messages. "Name" may be absent but
// "Entries" may not; an empty list gives an empty table. Entries keep the file's order, and
// repeated types are not rejected here.
QuestionTypeToFormat QuestionFormatTables::ParseTypeTable(const json& root, const std::string& resourceName) {
    if (!root.is_object()) throw DataError(resourceName + ": expected an object at the top");
    QuestionTypeToFormat table;
    table.Name = JsonField::String(root, "Name", resourceName, "");
    const json& entries = requireList(root, "Entries", resourceName);
    table.Entries.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string at = resourceName + ": Entries[" + std::to_string(i) + "]";
        const json& e = entries[i];
        QuestionTypeToFormatEntry entry;
        entry.QuestionType = JsonField::RequireString(e, "QuestionType", at);
        const std::string named = at + "(\"" + entry.QuestionType + "\")";
        entry.QuestionFormat = JsonField::RequireString(e, "QuestionFormat", named);
        entry.AnswerInputType = JsonField::RequireString(e, "AnswerInputType", named);
        // Below 1 is the validator's finding (a question that sends nothing); above the limit no
        // play could carry it out.
        entry.CalcLoad =
            requireInt(e, "CalcLoad", named, std::numeric_limits<int>::min(), Limits::MAX_CALC_LOAD);
        table.Entries.push_back(std::move(entry));
    }
    return table;
}

QuestionFormat QuestionFormatTables::ParseFormatTable(const json& root, const std::string& resourceName) {
    if (!root.is_object()) throw DataError(resourceName + ": expected an object at the top");
    QuestionFormat table;
    table.Name = JsonField::String(root, "Name", resourceName, "");
    const json& entries = requireList(root, "Entries", resourceName);
    table.Entries.reserve(entries.size());
    // One bad entry throws out of the loop, so a caller never receives a partly filled table.
    for (size_t i = 0; i < entries.size(); ++i)
        table.Entries.push_back(readEntry(entries[i], resourceName + ": Entries[" + std::to_string(i) + "]"));
    return table;
}

std::shared_ptr<const QuestionTypeToFormat> QuestionFormatTables::LoadTypeTable(
    const std::string& resourceName) {
    // Created on the first call and kept until the program ends. Each table type has its own
    // cache, as the stored pointer is typed.
    static ParseCache<QuestionTypeToFormat> cache;
    return loadCached(cache, resourceName, &QuestionFormatTables::ParseTypeTable);
}

std::shared_ptr<const QuestionFormat> QuestionFormatTables::LoadFormatTable(const std::string& resourceName) {
    static ParseCache<QuestionFormat> cache;
    return loadCached(cache, resourceName, &QuestionFormatTables::ParseFormatTable);
}

}  // namespace hm
