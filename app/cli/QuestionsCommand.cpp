// hatchmath-cli questions: generated questions of one type, one JSON object a line.
#include <cstdio>

#include "QuestionCliOptions.h"
#include "questions/QuestionGenerator.h"

namespace hm::cli {
namespace {

// Options are all checked before the first question is printed, so a bad one leaves stdout without
// partial output.
int questions(const Args& args) {
    ArgParser parser(args);
    if (!CheckKnownOptions(parser, {"type", "count", "seed", "lang"}, "questions")) return EXIT_BAD_ARGUMENTS;
    const std::string* type = parser.Value("type");
    if (type == nullptr || type->empty()) return BadArguments("questions: --type T is required");
    if (!QuestionGenerator::IsKnownType(*type))
        return BadArguments("questions: unknown type \"" + *type + "\"");
    int count = 1;
    if (const std::string* c = parser.Value("count"); c && !ParsePositiveInt(*c, count))
        return BadArguments("questions: --count wants a positive whole number, not \"" + *c + "\"");
    Random random;
    // Without --seed the run starts from the shared generator's state and draws from this local
    // copy.
    if (!parser.Has("seed")) random = Random::Shared();
    // Each helper prints its own error line. The language is set here, before any question is
    // generated.
    if (!ApplySeedOption(parser, random, "questions") || !ApplyLanguageOption(parser, "questions"))
        return EXIT_BAD_ARGUMENTS;

    for (int i = 0; i < count; ++i) {
        std::string format;
        // The generator carries on from one question to the next, so with a fixed seed a larger
        // count only adds lines. The call also fills in format.
        const QuestionParams params = QuestionGenerator::GenerateQuestionParams(*type, format, random);
        nlohmann::ordered_json line;
        line["type"] = *type;
        line["format"] = format;
        // Set to an empty object first, so a question without parameters prints {} and not null.
        line["params"] = nlohmann::ordered_json::object();
        for (const auto& [k, v] : params) line["params"][k] = v;
        std::printf("%s\n", JsonLine(line).c_str());
    }
    return EXIT_OK;
}

const CommandRegistration reg("questions", "questions --type T [--count N] [--seed S] [--lang en|jp]",
                              questions);

}  // namespace
}  // namespace hm::cli
