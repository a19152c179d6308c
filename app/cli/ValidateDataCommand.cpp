// hatchmath-cli validate-data: the question tables checked against the generator, each other and
// the menu strings, and the monster tables against the rigs. One line per problem on stdout; exit
// code 1 when there is any.
#include <cstdio>

#include "QuestionCliOptions.h"
#include "monsters/MonsterDataValidator.h"
#include "questions/QuestionDataValidator.h"

namespace hm::cli {
namespace {

int validateData(const Args& args) {
    ArgParser parser(args);
    if (!CheckKnownOptions(parser, {"seed"}, "validate-data")) return EXIT_BAD_ARGUMENTS;
    Random random(1);  // the same questions every run, so a report can be compared with the last
    if (!ApplySeedOption(parser, random, "validate-data")) return EXIT_BAD_ARGUMENTS;
    QuestionDataValidator validator(random);
    std::vector<std::string> problems = validator.Validate();
    for (std::string& p : MonsterDataValidator::ValidateShipped()) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "validate-data: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_OK : EXIT_FAILURE_FOUND;
}

const CommandRegistration reg("validate-data", "validate-data [--seed S]", validateData);

}  // namespace
}  // namespace hm::cli
