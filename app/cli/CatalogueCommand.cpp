// `hatchmath-cli catalogue [--grade G] [--lang en|jp]`: the course catalogue, one JSON object per
// course: grade (1 … 7), index (0-based), category, title, subtitle, monster, play time, types.
#include <cstdio>

#include "QuestionCliOptions.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"

namespace hm::cli {
namespace {

int catalogue(const Args& args) {
    ArgParser parser(args);
    // The || stops at the first failure, so the language option is looked at only once the option
    // names have passed.
    if (!CheckKnownOptions(parser, {"grade", "lang"}, "catalogue") ||
        !ApplyLanguageOption(parser, "catalogue"))
        return EXIT_BAD_ARGUMENTS;
    // Zero means no filter. It cannot clash with a given grade, because ParsePositiveInt rejects 0
    // and `--grade 0` ends as a bad argument.
    int only = 0;
    if (parser.Has("grade") && (!ParsePositiveInt(parser.ValueOr("grade", ""), only) || only > 7))
        return BadArguments("catalogue: --grade takes 1 … 7");
    const CourseListTable& table = CourseListTable::Shared();
    MenuStringManager& menu = MenuStringManager::Instance();
    for (int g = 1; g <= 7; ++g) {
        if (only != 0 && g != only) continue;
        const std::vector<CourseEntry>* courses = table.GetCourseList(ParamTable::IntToGrade(g));
        // A grade without a list prints nothing and does not count as a failure, so the command
        // still returns EXIT_OK.
        if (courses == nullptr) continue;
        for (const CourseEntry& c : *courses) {
            // ordered_json keeps its keys in insertion order, so the assignments below fix the
            // field order of the output.
            nlohmann::ordered_json line;
            line["grade"] = g;
            line["index"] = c.NormalCourseIndex;
            line["category"] = c.Category;
            line["title"] = menu.GetString(c.CourseTitleKey);
            line["subtitle"] = menu.GetString(c.CourseSubTitleKey);
            line["monster"] = c.Monster;
            line["play_time"] = c.PlayTime;
            // Starting from an explicit array makes a course without types print [] and not null.
            nlohmann::ordered_json types = nlohmann::ordered_json::array();
            for (const CourseTypeEntry& t : c.Types) types.push_back(t.Type);
            line["types"] = types;
            std::printf("%s\n", JsonLine(line).c_str());
        }
    }
    return EXIT_OK;
}

const CommandRegistration reg("catalogue", "catalogue [--grade G] [--lang en|jp]", catalogue);

}  // namespace
}  // namespace hm::cli
