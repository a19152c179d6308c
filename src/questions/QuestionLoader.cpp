#include "questions/QuestionLoader.h"

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"
#include "core/Resources.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

constexpr const char* DYNAMIC_FORMAT = "Dynamic";
constexpr int NUM_RECENT_ENTRIES_TO_CHECK = 3;

void logNoEntry(const std::string& key) {
    Log::Error("No entry found for :" + key);
}

// Whether the repeat test looks at a key: it contains "IN" or "OUT". Keys are a few characters long
// and this runs for every key of three maps per draw, so one pass beats two substring searches.
bool isComparedKey(const std::string& key) {
    const size_t n = key.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (key[i] == 'I' && key[i + 1] == 'N') return true;
        if (key[i] == 'O' && i + 2 < n && key[i + 1] == 'U' && key[i + 2] == 'T') return true;
    }
    return false;
}

}  // namespace

QuestionLoader::QuestionLoader(Random& random) : random(random) {}

void QuestionLoader::LoadSingleQuestionList(const CourseParam& param) {
    loadQuestionTypeToFormatTable();
    loadQuestionData();
    const std::vector<CourseTypeEntry>& types = param.CourseEntry.Types;
    if (types.empty()) {
        ActiveEntries.clear();
        builtEntries = 0;
        throw DataError("course \"" + param.CourseEntry.CourseTitleKey + "\": no question types");
    }
    // The entries of the previous list are overwritten in place rather than freed and made again:
    // assigning a layout list into an old one reuses its storage, which keeps a 500-entry build
    // cheap. builtEntries is the length of the new list while it grows.
    ActiveEntries.resize(NUM_MAX_QUESTIONS);
    builtEntries = 0;
    try {
        fillEntries(types);
    } catch (...) {
        // Never leave a half-built list behind, with old questions after the new ones.
        ActiveEntries.clear();
        builtEntries = 0;
        throw;
    }
}

void QuestionLoader::fillEntries(const std::vector<CourseTypeEntry>& types) {
    // A course has a handful of types and each names its table row and (but for the generator's
    // own choice) its layout: looked up once per list rather than by name for each of the 500.
    struct TypeFacts {
        bool Resolved = false;
        const QuestionTypeToFormatEntry* Row = nullptr;
        const QuestionEntry* Layout = nullptr;  // the fixed layout, once found
    };
    std::vector<TypeFacts> facts(types.size());
    std::vector<std::pair<std::string, const QuestionEntry*>> dynamicLayouts;
    auto layoutNamed = [&](const std::string& name) -> const QuestionEntry* {
        for (const auto& [known, layout] : dynamicLayouts)
            if (known == name) return layout;
        const QuestionEntry* layout = getQuestionFormatEntry(name);
        if (layout) dynamicLayouts.emplace_back(name, layout);
        return layout;
    };
    for (int i = 0; i < NUM_MAX_QUESTIONS; ++i) {
        const auto k = static_cast<size_t>(random.Range(0, static_cast<int>(types.size()) - 1));
        const std::string& type = types[k].Type;
        TypeFacts& fact = facts[k];
        if (!fact.Resolved) {
            fact.Row = findType(type);
            fact.Resolved = true;
        }
        static const std::string NONE;
        const std::string& formatName = fact.Row ? fact.Row->QuestionFormat : NONE;

        std::string reportedFormat;
        auto draw = [&] {
            QuestionGenerator::GenerateQuestionParams(type, reportedFormat, random, candidate);
            if (UnpackWhileBuilding) candidate.Unpack();
        };
        draw();
        while (isSameParamInRecentEntries(candidate, NUM_RECENT_ENTRIES_TO_CHECK)) draw();
        // Only the generator knows which layout fits the numbers it drew last.
        const bool dynamic = formatName == DYNAMIC_FORMAT;
        const std::string& layoutName = dynamic ? reportedFormat : formatName;

        const QuestionEntry* format = dynamic ? layoutNamed(layoutName) : fact.Layout;
        if (!dynamic && !format) format = fact.Layout = getQuestionFormatEntry(layoutName);
        if (format == nullptr)
            throw DataError(std::string(QuestionFormatTables::FORMAT_TABLE) + ": no layout \"" + layoutName +
                            "\" for question type \"" + type + "\"");
        QuestionEntry& entry = ActiveEntries[static_cast<size_t>(i)];
        entry.FormatName = format->FormatName;
        entry.X_Spacings = format->X_Spacings;
        entry.Y_Spacings = format->Y_Spacings;
        entry.TextFormats = format->TextFormats;
        entry.TriggerLinks = format->TriggerLinks;
        entry.AppearTimingLinks = format->AppearTimingLinks;
        entry.DisappearTimingLinks = format->DisappearTimingLinks;
        entry.FormatOptions = format->FormatOptions;
        entry.UnitLinks = format->UnitLinks;
        entry.ShapeFormats = format->ShapeFormats;
        entry.CarryFormats = format->CarryFormats;
        entry.AnswerInputType = fact.Row ? fact.Row->AnswerInputType : NONE;
        entry.PlayTime = 0.0f;
        entry.CalcLoad = fact.Row ? fact.Row->CalcLoad : 1;
        entry.QuestionType = type;
        std::swap(entry.QuestionParams, candidate);
        builtEntries = i + 1;
    }
}

const QuestionEntry& QuestionLoader::GetCurrentQuestion() const {
    if (CurrentQuestionIndex < 0 || CurrentQuestionIndex >= static_cast<int>(ActiveEntries.size()))
        throw std::logic_error("QuestionLoader: no question at index " +
                               std::to_string(CurrentQuestionIndex));
    return ActiveEntries[static_cast<size_t>(CurrentQuestionIndex)];
}

bool QuestionLoader::IsCurrentQuestionTheLast() const {
    return static_cast<int>(ActiveEntries.size()) == CurrentQuestionIndex + 1;
}

void QuestionLoader::ProceedToNextQuestion() {
    if (CurrentQuestionIndex + 1 < static_cast<int>(ActiveEntries.size())) ++CurrentQuestionIndex;
}

const QuestionTypeToFormatEntry* QuestionLoader::findType(const std::string& question_type) const {
    for (const auto& e : questionTypeToFormat->Entries)
        if (e.QuestionType == question_type) return &e;
    logNoEntry(question_type);
    return nullptr;
}

const QuestionEntry* QuestionLoader::getQuestionFormatEntry(const std::string& format_name) const {
    for (const auto& e : allQuestionFormats->Entries)
        if (e.FormatName == format_name) return &e;
    logNoEntry(format_name);
    return nullptr;
}

void QuestionLoader::loadQuestionTypeToFormatTable() {
    questionTypeToFormat = QuestionFormatTables::LoadTypeTable();
}

void QuestionLoader::loadQuestionData() {
    allQuestionFormats = QuestionFormatTables::LoadFormatTable();
    CurrentQuestionIndex = 0;
}

bool QuestionLoader::isSameParamInRecentEntries(const QuestionParams& params, int num_last_entries) const {
    if (num_last_entries <= 0) return false;
    // A draw without numbers (a type the generator does not know) matches any earlier empty draw,
    // and redrawing can never change it: accept it instead of redrawing forever.
    const bool anyCompared = params.IsPacked()
                                 ? !(params.Packed().Section(PackedParams::IN).empty() &&
                                     params.Packed().Section(PackedParams::OUT).empty() &&
                                     params.Packed().Section(PackedParams::HINT).empty())
                                 : std::any_of(params.begin(), params.end(),
                                               [](const auto& kv) { return isComparedKey(kv.first); });
    if (!anyCompared) return false;
    const int count = builtEntries;
    for (int i = count - 1; i >= 0 && i >= count - num_last_entries; --i)
        if (isParamEqual(ActiveEntries[static_cast<size_t>(i)].QuestionParams, params)) return true;
    return false;
}

bool QuestionLoader::isParamEqual(const QuestionParams& old_params, const QuestionParams& new_params) {
    // IN and OUT are the question itself; "HINT" contains "IN", so the hints count too. Answer
    // choices, carries, signs and units do not make a question different. Every key of the older
    // question must be in the newer one with the same text.
    if (old_params.IsPacked() && new_params.IsPacked())
        return isPackedEqual(old_params.Packed(), new_params.Packed());
    // Both maps are sorted by the same order, so one pass over both finds every key.
    auto it = new_params.begin();
    for (const auto& [key, value] : old_params) {
        if (!isComparedKey(key)) continue;
        while (it != new_params.end() && it->first < key) ++it;
        if (it == new_params.end() || it->first != key || it->second != value) return false;
    }
    return true;
}

bool QuestionLoader::isPackedEqual(const PackedParams& old_params, const PackedParams& new_params) {
    // A family's keys are its indices from 1, so the older question's values must begin the newer
    // one's; every value ends with the record mark, so a byte prefix is a prefix of whole values.
    for (PackedParams::Family family : {PackedParams::IN, PackedParams::OUT}) {
        const std::string_view older = old_params.Section(family);
        if (new_params.Section(family).substr(0, older.size()) != older) return false;
    }
    const std::string_view older = old_params.Section(PackedParams::HINT);
    const std::string_view newer = new_params.Section(PackedParams::HINT);
    if (newer.substr(0, older.size()) == older) return true;
    // Hints made of different pieces may still read the same: compare the texts of those.
    size_t o = 0, n = 0;
    while (o < older.size()) {
        if (n >= newer.size()) return false;
        const size_t oEnd = older.find(HintRecipes::RECORD_MARK, o);
        const size_t nEnd = newer.find(HintRecipes::RECORD_MARK, n);
        const std::string_view a = older.substr(o, oEnd - o), b = newer.substr(n, nEnd - n);
        if (a != b && HintRecipes::FormatRecord(a) != HintRecipes::FormatRecord(b)) return false;
        o = oEnd + 1;
        n = nEnd + 1;
    }
    return true;
}
}  // namespace hm
