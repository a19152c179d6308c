/*
 * Walks the catalogue grade by grade and course by course, and turns each broken rule into a text
 * line instead of stopping at the first. A map of monsters already taken finds one used twice, and
 * after the walk the same map shows which known monsters no course uses. The overload without a
 * table loads the shipped catalogue first and reports a failed load as its one line.
 */
#include "progress/CourseCatalogueValidator.h"

#include "core/Resources.h"

namespace hm {

std::vector<std::string> CourseCatalogueValidator::Validate(const CourseListTable& table,
                                                            const CatalogueFacts& facts) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> monsterUser;  // key → the course that names it first
    std::set<std::string> grades;
    for (const CourseListEntry& grade : table.CourseListEntries) {
        // insert reports false when the grade text is already in the set; the repeated entry's
        // courses are still checked below.
        if (!grades.insert(grade.Grade).second)
            problems.push_back("course_lists: grade " + grade.Grade +
                               " is listed twice; only the first is shown");
        for (const CourseEntry& c : grade.Courses) {
            // Courses count from 0 inside and from 1 in messages: index 0 of First reads "First
            // course 1".
            const std::string course = grade.Grade + " course " + std::to_string(c.NormalCourseIndex + 1);
            const std::string where = "course_lists: " + course;
            if (c.Category != "NORMAL" && c.Category != "RANDOM" && c.Category != "WEAK_LETTERS")
                problems.push_back(where + ": unknown category \"" + c.Category + "\"");
            for (const CourseTypeEntry& t : c.Types)
                if (!facts.QuestionTypes.count(t.Type))
                    problems.push_back(where + ": unknown type " + t.Type);
            for (const std::string* key : {&c.CourseTitleKey, &c.CourseSubTitleKey}) {
                auto it = facts.MenuTexts.find(*key);
                if (key->empty()) {
                    problems.push_back(where + ": a title key is empty");
                } else if (it == facts.MenuTexts.end()) {
                    problems.push_back(where + ": no menu string " + *key);
                } else {
                    if (it->second.first.empty())
                        problems.push_back(where + ": " + *key + " has no English text");
                    if (it->second.second.empty())
                        problems.push_back(where + ": " + *key + " has no Japanese text");
                }
            }
            // The loader already refuses such a time, so this matters for tables built in code.
            if (c.PlayTime <= 0) problems.push_back(where + ": play time must be positive");
            if (!facts.MonsterKeys.count(c.Monster)) {
                problems.push_back(where + ": unknown monster " + c.Monster);
                // The checks below would only repeat the complaint for an unknown key, and
                // skipping them keeps monsterUser to known monsters.
                continue;
            }
            // emplace keeps the first course, so every later one is reported against it.
            if (auto [it, fresh] = monsterUser.emplace(c.Monster, course); !fresh)
                problems.push_back(where + ": monster " + c.Monster + " is already the monster of " +
                                   it->second);
            // The hatch threshold must lie strictly between 0 and the maximum: (5, 10) passes, (0,
            // 10) and (10, 10) do not.
            auto entry = facts.TransformEntries.find(c.Monster);
            if (entry == facts.TransformEntries.end())
                problems.push_back(where + ": monster " + c.Monster + " has no transform entry");
            else if (entry->second.first <= 0 || entry->second.first >= entry->second.second)
                problems.push_back(where + ": monster " + c.Monster +
                                   " needs 0 < hatch threshold < max threshold");
            if (!facts.MonstersWithRig.count(c.Monster))
                problems.push_back(where + ": monster " + c.Monster + " has no rig yet");
        }
    }
    for (const std::string& key : facts.MonsterKeys)
        if (!monsterUser.count(key)) problems.push_back("course_lists: no course raises monster " + key);
    return problems;
}

std::vector<std::string> CourseCatalogueValidator::Validate(const CatalogueFacts& facts) {
    try {
        return Validate(CourseListTable::Load(), facts);
    } catch (const DataError& e) {
        return {std::string("course_lists: ") + e.what()};
    }
}

}  // namespace hm
