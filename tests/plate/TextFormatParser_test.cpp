/*
 * Parses row formats such as "[IN1]+[IN2]" and compares the items, their columns and the display
 * line with a table of expected results. A second, smaller test checks which kind of bracket marks
 * an item as a reading.
 */
#include <gtest/gtest.h>

#include "plate/TextFormatParser.h"

namespace hm {
namespace {

struct RowCase {
    const char* Format;
    std::vector<std::pair<std::string, int>> Items;  // key, column
    const char* Line;
    bool WellFormed = true;
};

class TextFormatRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TextFormatRows, EveryBracketedItemTakesOneColumn) {
    const RowCase& c = GetParam();
    const ParsedTextFormat row = TextFormatParser::Parse(c.Format);
    std::vector<std::pair<std::string, int>> items;
    // Copied into pairs so that one comparison covers keys, columns and order.
    for (const TextFormatItem& item : row.Items) items.emplace_back(item.Key, item.Column);
    EXPECT_EQ(items, c.Items);
    EXPECT_EQ(row.Line, c.Line);
    EXPECT_EQ(row.WellFormed, c.WellFormed);
}

// In the third case two leading spaces take columns 0 and 1, so IN3 starts at 2. In the last,
// "[IN2" is never closed: it stays as plain text, gives no item and clears WellFormed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatRows,
    ::testing::Values(RowCase{"[IN1][PL][IN2][EQ][OUT1]",
                              {{"IN1", 0}, {"PL", 1}, {"IN2", 2}, {"EQ", 3}, {"OUT1", 4}},
                              "□□□□□"},
                      RowCase{"[IN1]cm", {{"IN1", 0}}, "□cm"},
                      RowCase{"  [IN3][IN2][IN1]", {{"IN3", 2}, {"IN2", 3}, {"IN1", 4}}, "  □□□"},
                      // Columns count characters, not bytes.
                      RowCase{"{算,さん}を[OUT1]", {{"算,さん", 0}, {"OUT1", 2}}, "□を□"},
                      RowCase{"あい[UT1]", {{"UT1", 2}}, "あい□"}, RowCase{"", {}, ""},
                      RowCase{"[IN1]+[IN2", {{"IN1", 0}}, "□+[IN2", false}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST(TextFormatRows, TellsBracesFromBrackets) {
    const ParsedTextFormat row = TextFormatParser::Parse("[IN1]{九,く}");
    ASSERT_EQ(row.Items.size(), 2u);
    EXPECT_FALSE(row.Items[0].IsReading);
    EXPECT_TRUE(row.Items[1].IsReading);
}

}  // namespace
}  // namespace hm
