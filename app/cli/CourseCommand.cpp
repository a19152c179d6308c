// hatchmath-cli course: the whole question list of a play of a course made of the given types.
#include <cstdio>

#include "QuestionCliOptions.h"
#include "questions/QuestionGenerator.h"
#include "questions/QuestionLoader.h"

namespace hm::cli {
namespace {

int course(const Args& args) {
    ArgParser parser(args);
    if (!CheckKnownOptions(parser, {"types", "seed", "lang"}, "course")) return EXIT_BAD_ARGUMENTS;
    const std::string* list = parser.Value("types");
    if (list == nullptr || list->empty()) return BadArguments("course: --types T1,T2,… is required");
    CourseParam param;
    size_t start = 0;
    // Splits at the commas. For "A,B" the first pass finds the comma at 1 and takes "A"; the
    // second finds none and takes the rest. The exit test follows the push so that the last piece
    // is kept too.
    while (true) {
        const size_t comma = list->find(',', start);
        const std::string type =
            list->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!QuestionGenerator::IsKnownType(type))
            return BadArguments("course: unknown type \"" + type + "\"");
        param.CourseEntry.Types.push_back({type});
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    Random random;
    // With --seed this assignment is skipped, and ApplySeedOption is handed the
    // default-constructed generator.
    if (!parser.Has("seed")) random = Random::Shared();
    if (!ApplySeedOption(parser, random, "course") || !ApplyLanguageOption(parser, "course"))
        return EXIT_BAD_ARGUMENTS;

    QuestionLoader loader(random);
    loader.LoadSingleQuestionList(param);  // a data error is reported by main with exit code 1
    // Output is gathered first and written in one go, so an exception while the lines are built
    // leaves no partial list on stdout.
    std::string out;
    for (const QuestionEntry& e : loader.ActiveEntries) {
        nlohmann::ordered_json line;
        line["FormatName"] = e.FormatName;
        line["AnswerInputType"] = e.AnswerInputType;
        line["CalcLoad"] = e.CalcLoad;
        // Set to an object first, so an entry without parameters prints {} and not null.
        line["QuestionParams"] = nlohmann::ordered_json::object();
        for (const auto& [k, v] : e.QuestionParams) line["QuestionParams"][k] = v;
        out += JsonLine(line);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return EXIT_OK;
}

const CommandRegistration reg("course", "course --types T1,T2,… [--seed S] [--lang en|jp]", course);

}  // namespace
}  // namespace hm::cli
