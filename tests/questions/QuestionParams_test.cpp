#include <gtest/gtest.h>

#include <map>

#include "core/Random.h"
#include "questions/QuestionParams.h"

namespace hm {
namespace {

// The flat map must behave exactly like the ordered map it replaced, whatever the order of edits.
TEST(QuestionParams, BehavesLikeAnOrderedMapUnderRandomEdits) {
    Random random(11);
    for (int round = 0; round < 200; ++round) {
        QuestionParams flat;
        std::map<std::string, std::string> reference;
        for (int step = 0; step < 40; ++step) {
            const std::string key =
                std::string(1, "AHIOU"[random.Range(0, 4)]) + std::to_string(random.Range(1, 12));
            const std::string value = std::to_string(random.Range(0, 99));
            switch (random.Range(0, 3)) {
                case 0:
                    EXPECT_EQ(flat.emplace(key, value).second, reference.emplace(key, value).second);
                    break;
                case 1:
                    flat[key] = value;
                    reference[key] = value;
                    break;
                case 2:
                    EXPECT_EQ(flat.erase(key), reference.erase(key));
                    break;
                default:
                    EXPECT_EQ(flat.count(key), reference.count(key));
                    break;
            }
        }
        ASSERT_EQ(flat.size(), reference.size());
        auto it = reference.begin();
        for (const auto& [k, v] : flat) {
            EXPECT_EQ(k, it->first);
            EXPECT_EQ(v, it->second);
            ++it;
        }
    }
}

TEST(QuestionParams, LookupsAndMissingKeys) {
    const QuestionParams p{{"OUT1", "7"}, {"IN2", "4"}, {"IN1", "3"}, {"IN10", "9"}};
    EXPECT_EQ(p.at("IN10"), "9");
    EXPECT_EQ(p.find("IN3"), p.end());
    EXPECT_THROW(p.at("ANS1"), std::out_of_range);
    EXPECT_EQ(p.begin()->first, "IN1");
    EXPECT_EQ((p.begin() + 1)->first, "IN10");  // text order, as the ordered map kept it
}

}  // namespace
}  // namespace hm
