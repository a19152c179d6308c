/*
 * Checks the question tables, the layouts, the generator and the hint texts against each other and
 * returns each disagreement as a line of text. Validate loads the two tables and runs four checks
 * that write to one Problems set: the type table, every layout alone, sample questions of each
 * known type, and the menu texts of the hint keys. readLayout reduces a layout's text rows to sets
 * of keys, which the layout check and the question check both compare names with. Sampling
 * switches the shared menu language, so that is saved first and restored afterwards.
 */
#include "questions/QuestionDataValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/Log.h"
#include "core/Resources.h"
#include "core/Utf8.h"
#include "questions/HintKeyCatalog.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

// Index
//   [SECTION] Reading a layout the way the plate does
//   [SECTION] Type table
//   [SECTION] One layout on its own
//   [SECTION] Generated questions against their layouts
//   [SECTION] Hint texts

namespace hm {

// A set, because one mistake can turn up in many sampled questions and should be reported once. It
// also sorts the lines, so the result is in text order and not in the order of the checks.
struct QuestionDataValidator::Problems {
    std::set<std::string> lines;
    void Add(const std::string& line) { lines.insert(line); }
};

namespace {

constexpr const char* DYNAMIC_FORMAT = "Dynamic";
constexpr int MIN_DISTINCT_QUESTIONS = 4;  // the list builder rejects repeats of the 3 before

// Compared with the first two characters of a bracketed key, so EQ2 counts as EQ and SN1 as SN.
const std::set<std::string>& symbolCodes() {
    static const std::set<std::string> codes = {"PL", "MN", "ML", "DV", "EQ", "SN", "UT"};
    return codes;
}

const std::set<std::string>& fitOptions() {
    static const std::set<std::string> names = {"Flexible", "SquareMinFit", "SquareVerticalFit",
                                                "SquareHorizontalFit"};
    return names;
}

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
bool comparedKey(const std::string& key) {
    return contains(key, "IN") || contains(key, "OUT");
}

bool isBlankKey(const std::string& key) {
    // The length test is what rejects a bare OUT: all_of over no characters is true, so without it
    // OUT would pass as a blank. OUT1 and OUT12 pass, OUTa does not.
    if (key.size() < 4 || key.compare(0, 3, "OUT") != 0) return false;
    return std::all_of(key.begin() + 3, key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Shortens a number for the messages. std::to_string writes six decimals, so 1.500000 becomes 1.5,
// and 2.000000 first becomes "2." and then 2. Zeros before the point are kept, because the loop
// stops at the point.
std::string fmt(float v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// [SECTION] Reading a layout the way the plate does

struct LayoutKeys {
    std::set<std::string> numbers;  // bracketed keys that draw a given number
    std::set<std::string> blanks;   // bracketed keys that draw a blank
    std::set<std::string> symbols;  // bracketed symbol keys (PL, EQ2, SN1, …)
    std::set<std::string> carries;  // carry format names
    std::set<std::string> shapes;   // shape keys
    std::vector<std::string> problems;

    // Shapes are left out on purpose of the test, so a check that also accepts a shape has to look
    // in shapes itself.
    bool IsElement(const std::string& key) const {
        return numbers.count(key) || blanks.count(key) || symbols.count(key) || carries.count(key);
    }
};

// Walks every text row from left to right, sorting bracketed keys into the sets and counting grid
// columns. A bracket takes one column however long its key is, and each plain character takes one,
// so "[IN1]+[OUT1]" needs three. Problems are collected and not thrown, so the caller still gets
// the keys that could be read.
LayoutKeys readLayout(const QuestionEntry& layout) {
    LayoutKeys keys;
    const std::string name = "layout " + layout.FormatName + ": ";
    const size_t numColumns = layout.X_Spacings.size();
    if (layout.TextFormats.size() > layout.Y_Spacings.size())
        keys.problems.push_back(name + std::to_string(layout.TextFormats.size()) + " text rows but " +
                                std::to_string(layout.Y_Spacings.size()) + " Y_Spacings");
    for (size_t y = 0; y < layout.TextFormats.size(); ++y) {
        const std::string row = name + "row " + std::to_string(y) + ": ";
        std::string s = layout.TextFormats[y].Format;
        size_t column = 0;
        while (true) {
            // npos is the largest size_t, so min picks whichever bracket exists, and gives npos
            // only when there is neither.
            const size_t o = std::min(s.find('['), s.find('{'));
            if (o == std::string::npos) break;
            const size_t e = std::min(s.find(']'), s.find('}'));
            // Catches an opening bracket that is never closed as well as a closing one standing
            // before it. Reading the row ends here, and what is left of it is counted below as
            // plain characters.
            if (e == std::string::npos || e < o) {
                keys.problems.push_back(row + "unmatched bracket in \"" + layout.TextFormats[y].Format +
                                        "\"");
                break;
            }
            const std::string key = s.substr(o + 1, e - o - 1);
            // Counts characters and not bytes, since a Japanese character takes several bytes in
            // UTF-8 but one column.
            column += utf8::Length(s.substr(0, o));
            if (s[o] == '{') {
                if (!contains(key, ","))
                    keys.problems.push_back(row + "{" + key + "} has no comma before its reading");
            } else if (utf8::Length(key) < 2) {
                keys.problems.push_back(row + "[" + key + "] is shorter than two characters");
            } else if (symbolCodes().count(key.substr(0, 2))) {
                keys.symbols.insert(key);
            } else if (contains(key, "IN")) {
                keys.numbers.insert(key);
            } else if (contains(key, "OUT")) {
                if (!isBlankKey(key))
                    keys.problems.push_back(row + "[" + key + "] is not OUT followed by a number");
                // Stored even when its name was just reported, so a trigger naming it does not
                // bring a second problem.
                keys.blanks.insert(key);
            } else {
                keys.problems.push_back(row + "[" + key + "] is neither a symbol, a number nor a blank");
            }
            // A reading in braces passes here too, so the text before its comma and the reading
            // after it share one column.
            column += 1;
            s = s.substr(e + 1);
        }
        column += utf8::Length(s);
        // Only a row wider than the grid is a problem; a shorter one leaves columns unused.
        if (column > numColumns)
            keys.problems.push_back(row + "needs " + std::to_string(column) + " columns, X_Spacings has " +
                                    std::to_string(numColumns));
    }
    for (const CarryFormat& c : layout.CarryFormats) {
        if (!keys.carries.insert(c.Name).second)
            keys.problems.push_back(name + "carry " + c.Name + " listed twice");
    }
    for (const ShapeFormat& s : layout.ShapeFormats) {
        if (!keys.shapes.insert(s.Key).second)
            keys.problems.push_back(name + "shape " + s.Key + " listed twice");
    }
    return keys;
}

}  // namespace

// questions_per_type counts for each language, so a type is sampled twice that often. It has to be
// large enough for four different questions to appear: with 1 there are two samples, and every
// known type in the table would be reported as too repetitive.
QuestionDataValidator::QuestionDataValidator(Random& random, int questions_per_type)
    : random(random), questionsPerType(questions_per_type) {}

// Loads each table in its own try block, so one run reports both when both are unreadable. The
// checks need the two tables together, so a single failure ends the run with the load errors
// alone. Exceptions other than DataError pass through to the caller.
std::vector<std::string> QuestionDataValidator::Validate() {
    std::shared_ptr<const QuestionTypeToFormat> types;
    std::shared_ptr<const QuestionFormat> formats;
    std::vector<std::string> unreadable;
    try {
        types = QuestionFormatTables::LoadTypeTable();
    } catch (const DataError& e) {
        unreadable.push_back(e.what());
    }
    try {
        formats = QuestionFormatTables::LoadFormatTable();
    } catch (const DataError& e) {
        unreadable.push_back(e.what());
    }
    if (!unreadable.empty()) return unreadable;
    return Validate(*types, *formats);
}

std::vector<std::string> QuestionDataValidator::Validate(const QuestionTypeToFormat& types,
                                                         const QuestionFormat& formats) {
    Problems out;
    checkTypeTable(types, formats, out);
    for (const QuestionEntry& layout : formats.Entries) checkLayout(layout, out);
    checkGeneratedQuestions(types, formats, out);
    checkHintTexts(out);
    return {out.lines.begin(), out.lines.end()};
}

// [SECTION] Type table

void QuestionDataValidator::checkTypeTable(const QuestionTypeToFormat& types, const QuestionFormat& formats,
                                           Problems& out) const {
    const std::string table = std::string(QuestionFormatTables::TYPE_TABLE) + ": ";
    // Collected before the types are read, since each row below is checked against the complete
    // set of names.
    std::set<std::string> layoutNames;
    for (const QuestionEntry& e : formats.Entries) {
        if (!layoutNames.insert(e.FormatName).second)
            out.Add(std::string(QuestionFormatTables::FORMAT_TABLE) + ": layout " + e.FormatName +
                    " listed twice (only the first is used)");
    }
    std::set<std::string> listed;
    for (const QuestionTypeToFormatEntry& e : types.Entries) {
        const std::string at = table + e.QuestionType + ": ";
        if (!listed.insert(e.QuestionType).second) out.Add(at + "listed twice (only the first is used)");
        if (!QuestionGenerator::IsKnownType(e.QuestionType))
            out.Add(at + "not a question type of the generator");
        // A Dynamic row names no layout because the generator picks one for each question; those
        // choices are checked when questions are sampled.
        if (e.QuestionFormat != DYNAMIC_FORMAT && !layoutNames.count(e.QuestionFormat))
            out.Add(at + "layout \"" + e.QuestionFormat + "\" missing from " +
                    QuestionFormatTables::FORMAT_TABLE);
        if (e.AnswerInputType.empty()) out.Add(at + "no AnswerInputType");
        // The accepted range is 1 to MAX_CALC_LOAD, both included.
        if (e.CalcLoad < 1) out.Add(at + "CalcLoad " + std::to_string(e.CalcLoad) + " sends no energy ball");
        if (e.CalcLoad > QuestionFormatTables::MAX_CALC_LOAD)
            out.Add(at + "CalcLoad " + std::to_string(e.CalcLoad) + " is more than " +
                    std::to_string(QuestionFormatTables::MAX_CALC_LOAD) + " energy balls");
    }
    // The opposite direction of the loop above: it finds generator types that the table forgot,
    // where the loop finds rows that the generator does not know.
    for (const std::string& type : QuestionGenerator::AllTypes())
        if (!listed.count(type)) out.Add(table + type + ": question type of the generator has no entry");
}

// [SECTION] One layout on its own

void QuestionDataValidator::checkLayout(const QuestionEntry& layout, Problems& out) const {
    // Comes first because the links, options and carries below are judged by whether the names
    // they use are among these keys.
    const LayoutKeys keys = readLayout(layout);
    for (const std::string& p : keys.problems) out.Add(p);
    const std::string name = "layout " + layout.FormatName + ": ";
    const float nx = static_cast<float>(layout.X_Spacings.size());
    const float ny = static_cast<float>(layout.Y_Spacings.size());

    for (const auto* list : {&layout.X_Spacings, &layout.Y_Spacings}) {
        float sum = 0.0f;
        for (const Spacing& s : *list) {
            // Written as a negation so that NaN, for which every comparison is false, is reported
            // as well. The same holds for the sum and for RelSize.
            if (!(s.s >= 0.0f)) out.Add(name + "negative spacing " + fmt(s.s));
            sum += s.s;
        }
        // An empty list adds up to 0 and is reported here too. Single zero spacings are accepted
        // as long as another one is positive.
        if (!(sum > 0.0f))
            out.Add(name + (list == &layout.X_Spacings ? "X" : "Y") + "_Spacings add up to nothing");
    }
    // The upper edges are outside: in a grid of 5 columns, 4.9 is in and 5 is not. NaN fails every
    // comparison and so counts as outside.
    auto inGrid = [&](float c, float r) { return c >= 0.0f && c < nx && r >= 0.0f && r < ny; };

    std::map<std::string, int> shootToPerBlank;
    for (const TriggerLink& t : layout.TriggerLinks) {
        const std::string at = name + "trigger of " + (t.Trigger.empty() ? "\"\"" : t.Trigger) + ": ";
        // The trigger itself must be a blank. Preprocess, ShootFrom and ShootTo may be empty,
        // which means the link does without them.
        if (!keys.blanks.count(t.Trigger)) out.Add(at + "not a blank of the layout");
        if (!t.Preprocess.empty() && !keys.carries.count(t.Preprocess))
            out.Add(at + "Preprocess " + t.Preprocess + " is not a carry format");
        if (!t.ShootFrom.empty() && !keys.IsElement(t.ShootFrom))
            out.Add(at + "ShootFrom " + t.ShootFrom + " is not an element of the layout");
        if (!t.ShootTo.empty()) {
            if (!keys.carries.count(t.ShootTo))
                out.Add(at + "ShootTo " + t.ShootTo + " is not a carry format");
            // Testing for exactly 2 reports a blank once, even if it has three or more such links.
            if (++shootToPerBlank[t.Trigger] == 2) out.Add(at + "more than one ShootTo");
        }
    }
    for (const auto* list : {&layout.AppearTimingLinks, &layout.DisappearTimingLinks}) {
        const char* which = list == &layout.AppearTimingLinks ? "appear link " : "disappear link ";
        for (const KeyLink& k : *list) {
            const std::string at = name + which + k.Target + ": ";
            // The form of the name is tested before its presence, so a name like IN1 gets the
            // first message and not both.
            if (!isBlankKey(k.LinkedKey))
                out.Add(at + "LinkedKey " + k.LinkedKey + " is not a blank key");
            else if (!keys.blanks.count(k.LinkedKey))
                out.Add(at + "LinkedKey " + k.LinkedKey + " is not a blank of the layout");
            // Shapes can appear and disappear as elements do, so either kind is accepted as a
            // target.
            if (!keys.IsElement(k.Target) && !keys.shapes.count(k.Target))
                out.Add(at + "target is neither an element nor a shape of the layout");
        }
    }
    for (const KeyLink& k : layout.UnitLinks) {
        const std::string at = name + "unit link " + k.Target + ": ";
        // A unit link runs from a symbol, its target, to the number it belongs to, so the two
        // names are looked up in different sets.
        if (!keys.symbols.count(k.Target)) out.Add(at + "target is not a symbol of the layout");
        if (!keys.numbers.count(k.LinkedKey))
            out.Add(at + "LinkedKey " + k.LinkedKey + " is not a number of the layout");
    }
    std::set<std::string> optionKeys;
    for (const FormatOption& o : layout.FormatOptions) {
        const std::string at = name + "option " + o.Key + ": ";
        if (!optionKeys.insert(o.Key).second) out.Add(at + "listed twice (only the first is used)");
        // DEFAULT is the one option key that need not occur in the layout.
        if (o.Key != "DEFAULT" && !keys.IsElement(o.Key)) out.Add(at + "not a key of the layout");
        if (!o.FitOption.empty() && !fitOptions().count(o.FitOption))
            out.Add(at + "unknown FitOption " + o.FitOption);
    }
    for (const CarryFormat& c : layout.CarryFormats) {
        const std::string at = name + "carry " + c.Name + ": ";
        if (c.Name.compare(0, 5, "CARRY") != 0) out.Add(at + "name is not a CARRY key");
        if (!c.Replace.empty() && !keys.numbers.count(c.Replace))
            out.Add(at + "Replace " + c.Replace + " is not a number of the layout");
        // Next needs two things, a known carry to go on to and a Replace of its own, and each is
        // reported separately.
        if (!c.Next.empty()) {
            if (!keys.carries.count(c.Next)) out.Add(at + "Next " + c.Next + " is not a carry format");
            if (c.Replace.empty()) out.Add(at + "has a Next but no Replace");
        }
        // Half a cell is added to test the middle of the mark. X_Index 0 without an offset gives
        // 0.5; an offset of -0.5 gives 0, which is still inside, and -0.6 falls outside.
        const float col = static_cast<float>(c.X_Index) + c.X_Offset + 0.5f;
        const float row = static_cast<float>(c.Y_Index) + c.Y_Offset + 0.5f;
        if (!inGrid(col, row))
            out.Add(at + "position (" + fmt(col) + ", " + fmt(row) + ") outside the " + fmt(nx) + " x " +
                    fmt(ny) + " grid");
        if (!(c.RelSize > 0.0f)) out.Add(at + "RelSize " + fmt(c.RelSize) + " draws nothing");
    }
    for (const ShapeFormat& s : layout.ShapeFormats) {
        const std::string at = name + "shape " + s.Key + ": ";
        if (s.Shape != "line" && s.Shape != "arc") out.Add(at + "unknown shape \"" + s.Shape + "\"");
        // End points are taken as grid coordinates without the half cell that carries get, and
        // both ends must be inside.
        if (!inGrid(s.X1, s.Y1) || !inGrid(s.X2, s.Y2))
            out.Add(at + "end point outside the " + fmt(nx) + " x " + fmt(ny) + " grid");
    }
}

// [SECTION] Generated questions against their layouts

namespace {

bool isDigits(const std::string& s, size_t from, size_t to) {
    // An empty range is no number. typeable relies on this to refuse a point in first or last
    // place, and the placeholder searches rely on it to ignore "{}".
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// What a keypad can type: digits with at most one "." that is neither first nor last.
bool typeable(const std::string& s, bool multiDigit) {
    // A keypad for single digits takes exactly one, so "7" passes and "12" does not.
    if (!multiDigit) return s.size() == 1 && isDigits(s, 0, 1);
    const size_t dot = s.find('.');
    if (dot == std::string::npos) return isDigits(s, 0, s.size());
    // Splits at the first point: "3.5" passes, ".5" and "5." leave one side empty, and "1.2.3"
    // fails because the right side still holds a point.
    return isDigits(s, 0, dot) && isDigits(s, dot + 1, s.size());
}

bool hasPlaceholder(const std::string& text) {
    // Goes on from the next opening brace after a failed one, so braces around other text do not
    // hide a later "{0}".
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close != std::string::npos && isDigits(text, open + 1, close)) return true;
    }
    return false;
}

std::string signature(const QuestionParams& params) {
    std::string sig;
    for (const auto& [k, v] : params)
        if (comparedKey(k)) sig += k + "=" + v + "\n";
    return sig;
}

}  // namespace

void QuestionDataValidator::checkGeneratedQuestions(const QuestionTypeToFormat& types,
                                                    const QuestionFormat& formats, Problems& out) {
    std::map<std::string, const QuestionEntry*> layouts;
    // emplace keeps the first layout of a name, in line with the rule that a repeated one is not
    // used. The map points into formats.Entries, which must stay unchanged while the check runs.
    for (const QuestionEntry& e : formats.Entries) layouts.emplace(e.FormatName, &e);
    std::map<std::string, LayoutKeys> keysOf;
    // Each layout is read once here and not again for every sampled question.
    for (const auto& [n, layout] : layouts) keysOf.emplace(n, readLayout(*layout));

    bool anyDynamic = false;
    std::map<std::string, std::set<std::string>> keysFilledInLayout;  // over every type using it
    std::set<std::string> seenTypes;

    MenuStringManager& menu = MenuStringManager::Instance();
    // SetMenuLanguage below changes the shared manager, so the language in use is kept here and
    // put back after the sampling.
    const Language language = menu.GetMenuLanguage();
    for (const QuestionTypeToFormatEntry& entry : types.Entries) {
        // Unknown types cannot be sampled, and a repeated row would sample the same type again.
        // checkTypeTable has already reported both.
        if (!QuestionGenerator::IsKnownType(entry.QuestionType) ||
            !seenTypes.insert(entry.QuestionType).second)
            continue;
        const std::string& type = entry.QuestionType;
        const std::string at = "type " + type + ": ";
        const bool dynamic = entry.QuestionFormat == DYNAMIC_FORMAT;
        anyDynamic = anyDynamic || dynamic;
        const std::string& keypad = entry.AnswerInputType;
        const bool tenKey = contains(keypad, "TEN_KEY");
        // TEN_KEY_MULTI_DIGIT contains TEN_KEY, so a keypad with several digits sets both flags;
        // tenKey alone means one digit.
        const bool multiDigit = contains(keypad, "TEN_KEY_MULTI_DIGIT");

        std::map<std::string, std::set<std::string>> filledByThisType;  // layout -> keys
        std::set<std::string> distinct;
        // Hint texts are made in the menu language, so a text lacking in one language shows only
        // if questions are generated in both.
        for (Language lang : {Language::En, Language::Jp}) {
            menu.SetMenuLanguage(lang);
            for (int i = 0; i < questionsPerType; ++i) {
                std::string reported;
                const QuestionParams params =
                    QuestionGenerator::GenerateQuestionParams(type, reported, random);
                distinct.insert(signature(params));
                // A type with a fixed layout must leave reported empty; any name in it contradicts
                // the table.
                if (!dynamic && !reported.empty())
                    out.Add(at + "the generator chooses layout \"" + reported +
                            "\" but the type table names \"" + entry.QuestionFormat + "\"");
                const std::string layoutName = dynamic ? reported : entry.QuestionFormat;
                if (dynamic && reported.empty()) {
                    out.Add(at + "Dynamic, but the generator chose no layout");
                    continue;
                }
                auto found = keysOf.find(layoutName);
                // A fixed layout that is missing was already reported with the type table, so only
                // the generator's own choice is reported here. Without a layout there is nothing
                // to compare the question with.
                if (found == keysOf.end()) {
                    if (dynamic)
                        out.Add(at + "layout \"" + layoutName + "\" chosen by the generator is missing");
                    continue;
                }
                const LayoutKeys& keys = found->second;
                const std::string where = at + "layout " + layoutName + ": ";
                if (!params.count("OUT1")) out.Add(at + "a question without OUT1");
                bool hasChoices = false;
                for (const auto& [k, v] : params) {
                    // Keys are gathered over all samples, because a key absent from one question
                    // may be present in the next. The verdict comes after the loops.
                    filledByThisType[layoutName].insert(k);
                    keysFilledInLayout[layoutName].insert(k);
                    hasChoices = hasChoices || k.compare(0, 3, "ANS") == 0;
                }
                for (const auto& [k, v] : params) {
                    // The question has an answer for this blank, but the layout draws no place for
                    // it.
                    if (isBlankKey(k) && !keys.blanks.count(k)) out.Add(where + k + " is never shown");
                    if (!isBlankKey(k)) continue;
                    if (tenKey && !typeable(v, multiDigit))
                        out.Add(at + "answer \"" + v + "\" cannot be typed on " + keypad);
                    // Without a ten-key pad the player picks from the ANS values, so the answer
                    // must equal one of them character by character: "1.0" would not match "1".
                    if (!tenKey) {
                        bool offered = false;
                        for (const auto& [ak, av] : params)
                            offered = offered || (ak.compare(0, 3, "ANS") == 0 && av == v);
                        if (!offered)
                            out.Add(at + "answer \"" + v + "\" is not among the choices of " + keypad);
                    }
                }
                if (!tenKey && !hasChoices)
                    out.Add(at + keypad + " needs ANS choices, the generator gives none");
                for (const auto& [k, v] : params) {
                    if (k.compare(0, 4, "HINT") != 0) continue;
                    // Drops the scope up to the first colon, so "G:Add them" is checked as "Add
                    // them" and later colons stay in the text. A value without a colon is checked
                    // whole.
                    const std::string text = v.substr(v.find(':') == std::string::npos ? 0 : v.find(':') + 1);
                    const char* langName = lang == Language::En ? "en" : "jp";
                    // A missing menu text comes back as its key; a placeholder left means too few arguments.
                    if (text.compare(0, 5, "HINT_") == 0)
                        out.Add("menu strings: " + text.substr(0, text.find_first_of(" \n")) + ": no " +
                                langName + " text");
                    else if (hasPlaceholder(text))
                        out.Add(at + "hint \"" + text + "\" (" + langName + ") keeps a placeholder");
                }
                for (const std::string& s : keys.symbols) {
                    const std::string code = s.substr(0, 2);
                    // SN and UT need their text from the question under the exact key, so [UT2] is
                    // not satisfied by a value for UT1. The other codes need no value.
                    if ((code == "SN" || code == "UT") && !params.count(s))
                        out.Add(where + "[" + s + "] without a value");
                }
            }
        }
        if (static_cast<int>(distinct.size()) < MIN_DISTINCT_QUESTIONS)
            out.Add(at + "only " + std::to_string(distinct.size()) +
                    " different questions; a list of it cannot avoid repeating the 3 before");
        // Numbers are judged for each type on its own: an IN key that this type never fills is
        // reported even if another type using the layout fills it. The at() lookup cannot fail,
        // since only names found in keysOf were stored.
        for (const auto& [layoutName, filled] : filledByThisType) {
            for (const std::string& k : keysOf.at(layoutName).numbers)
                if (!filled.count(k)) out.Add(at + "layout " + layoutName + ": [" + k + "] is never filled");
        }
    }
    menu.SetMenuLanguage(language);

    // Keys some question of the layout may lack (a fourth sum digit, a borrow mark) are fine; a key
    // that no question of any type using the layout ever has is a mistake.
    for (const auto& [layoutName, filled] : keysFilledInLayout) {
        // Blanks and carries are judged over all types together, more loosely than the numbers
        // above. A layout that no sampled question used is not in this map and gets no message
        // here.
        const LayoutKeys& keys = keysOf.at(layoutName);
        const std::string at = "layout " + layoutName + ": ";
        for (const std::string& k : keys.blanks)
            if (!filled.count(k)) out.Add(at + "[" + k + "] is never filled by any type using it");
        for (const std::string& k : keys.carries)
            if (!filled.count(k)) out.Add(at + "carry " + k + " names a key no question has");
    }

    if (anyDynamic) {
        // The three low bits stand for the three arguments, so 0 to 7 covers every combination; 5
        // is binary 101 and sets the first and third. Asking for all eight names finds a missing
        // layout even when no sampled question happened to choose it.
        for (int flags = 0; flags < 8; ++flags) {
            const std::string name = QuestionGenerator::getUnitCalculationFormatName(
                flags & 1, (flags & 2) != 0, (flags & 4) != 0);
            if (!layouts.count(name))
                out.Add(std::string(QuestionFormatTables::FORMAT_TABLE) + ": no layout \"" + name +
                        "\" for the unit calculations");
        }
    }
}

// [SECTION] Hint texts

namespace {

std::set<int> placeholdersOf(const std::string& text) {
    std::set<int> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        // A distance of 3 allows two digits: "{12}" is read and "{123}" is ignored, which also
        // keeps stoi far from overflowing.
        if (close != std::string::npos && close - open <= 3 && isDigits(text, open + 1, close))
            found.insert(std::stoi(text.substr(open + 1, close - open - 1)));
    }
    return found;
}

// Writes the indices for a message, so 0 and 2 become "{0}, {2}".
std::string listed(const std::set<int>& indices) {
    if (indices.empty()) return "none";
    std::string s;
    for (int i : indices) s += (s.empty() ? "{" : ", {") + std::to_string(i) + "}";
    return s;
}

}  // namespace

void QuestionDataValidator::checkHintTexts(Problems& out) const {
    std::map<std::string, const MenuStringEntry*> texts;
    // Indexes the menu entries by key once for all hints; the first entry of a repeated key
    // counts.
    for (const MenuStringEntry& e : MenuStringManager::Instance().Entries()) texts.emplace(e.Key, &e);
    for (const HintKeyEntry& hint : HintKeyCatalog::All()) {
        auto found = texts.find(hint.Key);
        for (const char* lang : {"en", "jp"}) {
            const std::string at = "menu strings: " + hint.Key + ": ";
            // Tested inside the language loop, so a key without any entry is reported for en and
            // for jp.
            if (found == texts.end()) {
                out.Add(at + "no " + lang + " text");
                continue;
            }
            const std::string& text = std::string(lang) == "en" ? found->second->en : found->second->jp;
            if (text.empty()) {
                out.Add(at + "no " + lang + " text");
                continue;
            }
            // A placeholder without an argument would show as "{n}" to the child. A text may leave an
            // argument out: a teacher's explanation need not recite every number it is given.
            const std::set<int> used = placeholdersOf(text);
            // The set is sorted, so its last element is the highest placeholder and the only one
            // to compare. With two arguments {0} and {1} are allowed and {2} is reported; a text
            // that uses only {1} passes.
            if (!used.empty() && *used.rbegin() >= hint.ArgCount)
                out.Add(at + lang + " text uses placeholders " + listed(used) + " but the hint has " +
                        std::to_string(hint.ArgCount) + " argument" + (hint.ArgCount == 1 ? "" : "s"));
        }
    }
}

}  // namespace hm
