// hatchmath-cli validate-data: the question tables checked against the generator, each other and
// the menu strings, the monster tables against the rigs, and the course catalogue against all of
// them. One line per problem on stdout; exit code 1 when there is any.
#include <cstdio>

#include "CatalogueFacts.h"
#include "QuestionCliOptions.h"
#include "core/Resources.h"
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
    // The catalogue is checked against the other tables; when one of those cannot be read, that is
    // its problem line and the question tables' findings still print.
    try {
        for (std::string& p : CourseCatalogueValidator::Validate(GatherCatalogueFacts()))
            problems.push_back(std::move(p));
    } catch (const DataError& e) {
        problems.push_back(std::string("course_lists: not checked: ") + e.what());
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "validate-data: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_OK : EXIT_FAILURE_FOUND;
}

const CommandRegistration reg("validate-data", "validate-data [--seed S]", validateData);

}  // namespace
}  // namespace hm::cli
