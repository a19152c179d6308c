// hatchmath-cli types: every question type the generator knows, in dispatch order.
#include <cstdio>

#include "QuestionCliOptions.h"
#include "questions/QuestionGenerator.h"

namespace hm::cli {
namespace {

int types(const Args& args) {
    ArgParser parser(args);
    if (!CheckKnownOptions(parser, {}, "types")) return EXIT_BAD_ARGUMENTS;
    for (const std::string& type : QuestionGenerator::AllTypes()) std::printf("%s\n", type.c_str());
    return EXIT_OK;
}

const CommandRegistration reg("types", "types", types);

}  // namespace
}  // namespace hm::cli
