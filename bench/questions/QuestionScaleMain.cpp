// `question_scale [--draws N] [gtest options]`: the generator's property checks of every question
// type, run over N questions in all (10,000,000 unless told) split evenly across the types. Prints
// one JSON line a type: its draws, the slowest single draw and its seed, and the random numbers the
// most redrawn question consumed beside the mean. Exit code 1 when any check fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "questions/QuestionGenerator.h"

int main(int argc, char** argv) {
    unsigned long long draws = 10000000ULL;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draws") == 0 && i + 1 < argc) {
            char* end = nullptr;
            draws = std::strtoull(argv[++i], &end, 10);
            if (*end != '\0' || draws == 0) {
                std::fprintf(stderr, "question_scale: --draws takes a positive whole number\n");
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    const size_t types = hm::QuestionGenerator::AllTypes().size();
    const unsigned long long perType = (draws + types - 1) / types;
    setenv("HM_PROPERTY_SEEDS", std::to_string(perType).c_str(), 1);
    setenv("HM_PROPERTY_REPORT", "1", 1);
    std::string filter = "--gtest_filter=QuestionGeneratorProperties/EveryGeneratedType.*";
    bool filtered = false;
    for (char* a : rest) filtered = filtered || std::strncmp(a, "--gtest_filter", 14) == 0;
    if (!filtered) rest.push_back(filter.data());
    std::string brief = "--gtest_brief=1";
    rest.push_back(brief.data());
    int count = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    std::fprintf(stderr, "question_scale: %zu types, %llu draws each\n", types, perType);
    testing::InitGoogleTest(&count, rest.data());
    return RUN_ALL_TESTS() == 0 ? 0 : 1;
}
