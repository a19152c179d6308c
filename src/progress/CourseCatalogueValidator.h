#pragma once
// Checks the course catalogue against the tables it names: question types, menu strings and the
// monster tables. The facts come from the caller, so this stays free of those layers;
// `hatchmath-cli validate-data` gathers them from the shipped data.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "progress/CourseListTable.h"

namespace hm {

struct CatalogueFacts {
    std::set<std::string> QuestionTypes;
    // Menu key → (English text, Japanese text).
    std::map<std::string, std::pair<std::string, std::string>> MenuTexts;
    // Every monster key the game knows; each must be the monster of exactly one course.
    std::set<std::string> MonsterKeys;
    // Monster key → (hatch threshold, max threshold) of its transform entry.
    std::map<std::string, std::pair<int, int>> TransformEntries;
    std::set<std::string> MonstersWithRig;
};

class CourseCatalogueValidator final {
public:
    // One line per problem, in catalogue order; empty when the catalogue is sound.
    static std::vector<std::string> Validate(const CourseListTable& table, const CatalogueFacts& facts);
    // Reads the catalogue from the data folder first; a catalogue that cannot be read is one line.
    static std::vector<std::string> Validate(const CatalogueFacts& facts);
};

}  // namespace hm
