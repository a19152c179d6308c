#pragma once
// Helpers shared by the question generator tests: an echoing menu-string table so that the key and
// the formatted arguments of every hint are visible, a parser for hint values, and access to the
// generator's fill routines with fixed numbers.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Resources.h"
#include "questions/HintKeyCatalog.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

namespace hm {

// prefix followed by the decimal text of n ("O3", "IN2"). Appended rather than written as
// "O" + std::to_string(n), on which GCC 12 reports a false -Wrestrict in optimised builds.
inline std::string Key(const std::string& prefix, int n) {
    std::string key = prefix;
    key += std::to_string(n);
    return key;
}

// Every catalogue key's text is the key followed by ten placeholders, "KEY {0}|{1}|…|{9}": the
// arguments a routine passes replace the first placeholders and the rest stay as written.
class EchoMenuStrings final {
public:
    EchoMenuStrings() {
        dir = std::filesystem::temp_directory_path() / (Key("hm_echo_", ::getpid()));
        std::filesystem::create_directories(dir / "UiMenu");
        std::ofstream out(dir / "UiMenu" / "menu_strings.json");
        out << "{\"MenuStringEntries\": [\n";
        bool first = true;
        for (const auto& entry : HintKeyCatalog::All()) {
            std::string text = entry.Key + " ";
            for (int i = 0; i < 10; ++i) text += (i ? "|{" : "{") + std::to_string(i) + "}";
            out << (first ? "" : ",\n") << "{\"Key\": \"" << entry.Key << "\", \"en\": \"" << text
                << "\", \"jp\": \"" << text << "\"}";
            first = false;
        }
        out << "\n]}\n";
        out.close();
        Resources::SetDataDir(dir);
        MenuStringManager::Instance().Reload();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
    }
    ~EchoMenuStrings() {
        Resources::SetDataDir({});
        MenuStringManager::Instance().Reload();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    EchoMenuStrings(const EchoMenuStrings&) = delete;
    EchoMenuStrings& operator=(const EchoMenuStrings&) = delete;

private:
    std::filesystem::path dir;
};

// One hint value taken apart: scope ("G", "O2"), and either a picture or a menu key with the
// arguments that were formatted into its echo text.
struct ParsedHint {
    std::string scope;
    bool picture = false;
    std::string message;  // the whole text after the scope
    std::string key;
    std::vector<std::string> args;
};

inline ParsedHint ParseHint(const std::string& value) {
    ParsedHint h;
    const size_t colon = value.find(':');
    if (colon == std::string::npos) return h;
    h.scope = value.substr(0, colon);
    h.message = value.substr(colon + 1);
    if (h.message.rfind("\xE2\x97\x8B", 0) == 0) {  // a counter picture starts with ○
        h.picture = true;
        return h;
    }
    const size_t space = h.message.find(' ');
    h.key = h.message.substr(0, space);
    if (space == std::string::npos) return h;
    const std::string rest = h.message.substr(space + 1);
    size_t start = 0;
    for (int i = 0;; ++i) {
        const size_t bar = rest.find('|', start);
        const std::string field =
            rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (field == Key("{", i) + "}") break;
        h.args.push_back(field);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return h;
}

// An expected menu hint: scope, key and argument texts.
struct H {
    std::string scope;
    std::string key;
    std::vector<std::string> args;
    bool operator==(const H& o) const { return scope == o.scope && key == o.key && args == o.args; }
};

inline std::ostream& operator<<(std::ostream& os, const H& h) {
    os << h.scope << ":" << h.key << "(";
    for (size_t i = 0; i < h.args.size(); ++i) os << (i ? ", " : "") << h.args[i];
    return os << ")";
}

// The menu hints of a parameter map, HINT1, HINT2, … in order, pictures left out.
inline std::vector<H> MenuHints(const QuestionParams& p) {
    std::vector<H> out;
    for (int i = 1;; ++i) {
        auto it = p.find(Key("HINT", i));
        if (it == p.end()) break;
        ParsedHint h = ParseHint(it->second);
        if (!h.picture) out.push_back({h.scope, h.key, h.args});
    }
    return out;
}

inline QuestionParams Generate(const std::string& type, uint64_t seed, std::string* format = nullptr,
                               uint64_t* randomDraws = nullptr) {
    Random random(seed);
    std::string formatName = "stale";
    QuestionParams p = QuestionGenerator::GenerateQuestionParams(type, formatName, random);
    if (format) *format = formatName;
    if (randomDraws) *randomDraws = random.Draws();
    return p;
}

// Runs a fill routine on fixed numbers, the way GenerateQuestionParams runs a routine.
struct QuestionGeneratorAccess {
    template <typename Fill>
    static QuestionParams Run(Fill fill, std::string* format = nullptr) {
        QuestionGenerator::initNumberLists();
        fill();
        if (format) *format = QuestionGenerator::formatName;
        return QuestionGenerator::createDictionary();
    }
    static QuestionParams ColumnAddition3Numbers(int x, int y, int z) {
        return Run([=] { QuestionGenerator::fillColumnAddition3Numbers(x, y, z); });
    }
    static QuestionParams ColumnAdditionNDigit(int x, int y) {
        return Run([=] { QuestionGenerator::fillColumnAdditionNDigit(x, y); });
    }
    static QuestionParams ColumnSubtraction(int x, int y, int n) {
        return Run([=] { QuestionGenerator::fillColumnSubtraction(x, y, n); });
    }
    static QuestionParams ColumnTimes1Digit(int x, int m) {
        return Run([=] { QuestionGenerator::fillColumnTimes1Digit(x, m); });
    }
    static QuestionParams ColumnTimes2Digit(int x, int y, int n) {
        return Run([=] { QuestionGenerator::fillColumnTimes2Digit(x, y, n); });
    }
    static QuestionParams UnitCalculation(const std::string& large, const std::string& small, int ratio,
                                          bool sub, bool carry, int L1, int s1, int L2, int s2,
                                          std::string* format) {
        return Run(
            [=] { QuestionGenerator::fillUnitCalculation(large, small, ratio, sub, carry, L1, s1, L2, s2); },
            format);
    }
};

// The values of one family, "IN1", "IN2", … in order.
inline std::vector<std::string> Family(const QuestionParams& p, const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 1;; ++i) {
        auto it = p.find(prefix + std::to_string(i));
        if (it == p.end()) break;
        out.push_back(it->second);
    }
    return out;
}

}  // namespace hm
