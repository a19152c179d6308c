#include <gtest/gtest.h>

#include "plate/HintMessageModel.h"
#include "plate/HintScanner.h"

namespace hm {
namespace {

using Messages = std::vector<std::string>;

TEST(HintScanner, ScopesSelectTheHintsOfABlank) {
    const QuestionParams params{{"HINT1", "G:a"}, {"HINT2", "O2:b"}, {"HINT3", "G:c"}, {"HINT4", "O12:d"}};
    EXPECT_EQ(HintScanner::ApplicableHints(params, 1), (Messages{"a", "c"}));
    EXPECT_EQ(HintScanner::ApplicableHints(params, 2), (Messages{"a", "b", "c"}));
    EXPECT_EQ(HintScanner::ApplicableHints(params, 12), (Messages{"a", "c", "d"}));
}

TEST(HintScanner, TheScanStopsAtTheFirstGap) {
    const QuestionParams params{{"HINT1", "G:a"}, {"HINT3", "G:c"}};
    EXPECT_EQ(HintScanner::ApplicableHints(params, 1), (Messages{"a"}));
}

TEST(HintScanner, TwentyHintsShowOnlyTheFirstNineteen) {
    QuestionParams params;
    for (int i = 1; i <= 20; ++i) params["HINT" + std::to_string(i)] = "G:m" + std::to_string(i);
    const Messages messages = HintScanner::ApplicableHints(params, 1);
    ASSERT_EQ(messages.size(), 19u);
    EXPECT_EQ(messages.back(), "m19");
}

TEST(HintScanner, TheMessageEndsAtTheNextColon) {
    const QuestionParams params{{"HINT1", "G:one:two"}, {"HINT2", "G"}, {"HINT3", "O1:"}, {"HINT4", "g:x"}};
    // Scopes are case-sensitive; a scope without a message counts with an empty one.
    EXPECT_EQ(HintScanner::ApplicableHints(params, 1), (Messages{"one", "", ""}));
}

TEST(HintMessageModel, ShownForTwoSecondsThenClosingForOne) {
    HintMessageModel balloon;
    EXPECT_FALSE(balloon.Advance(5));
    balloon.Open();
    EXPECT_FALSE(balloon.Advance(1.9f));
    EXPECT_EQ(balloon.Phase(), HintBalloonPhase::Shown);
    EXPECT_TRUE(balloon.Advance(0.2f));
    EXPECT_EQ(balloon.Phase(), HintBalloonPhase::Closing);
    EXPECT_FALSE(balloon.Advance(0.85f));
    EXPECT_TRUE(balloon.Advance(0.1f));
    EXPECT_EQ(balloon.Phase(), HintBalloonPhase::Gone);
    EXPECT_FALSE(balloon.Advance(1));

    const HintBalloonPlacement placement = HintMessageModel::Placement(900, 1000);
    EXPECT_EQ(placement.LocalPosition, (PlatePoint{0, -450}));
    EXPECT_FLOAT_EQ(placement.Width, 900);
    EXPECT_FLOAT_EQ(placement.Height, 150);
}

// Where a balloon goes in a 900 × 700 frame (plate coordinates, y up, the frame from −350 to 350).
TEST(HintBalloonPlacementTest, TheBalloonStaysOffTheQuestionItExplains) {
    struct Case {
        const char* name;
        float top, bottom, blankY;
        float centre, height;
    };
    const float gap = HintMessageModel::BALLOON_GAP;
    const Case cases[] = {
        // Room below: the band between the sum and the frame's bottom, grown to fill it.
        {"RoomBelow", 200, -100, -50, (-100 - gap + -350 + gap) / 2, 250 - 2 * gap},
        // A tall band is capped at three lines.
        {"TallBandCapped", 300, 200, 250, (200 - gap + -350 + gap) / 2, HintMessageModel::MAX_BALLOON_HEIGHT},
        // No room below but above.
        {"RoomAbove", 0, -340, -300, (350 - gap + gap) / 2, HintMessageModel::MAX_BALLOON_HEIGHT},
        // No free band: the half away from the blank, against the frame's edge.
        {"BlankLowGoesUp", 340, -340, -200, 350 - gap - 75, 150},
        {"BlankHighGoesDown", 340, -340, 200, -350 + gap + 75, 150},
    };
    for (const Case& c : cases) {
        const HintBalloonPlacement p =
            HintMessageModel::PlacementOffQuestion(900, 700, c.top, c.bottom, c.blankY);
        EXPECT_NEAR(p.LocalPosition.Y, c.centre, 1e-3) << c.name;
        EXPECT_NEAR(p.Height, c.height, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(p.Width, 900 - 2 * gap) << c.name;
        if (c.top - c.bottom < 600) {
            // Wherever there was room, balloon and question do not meet.
            const bool clear =
                p.LocalPosition.Y + p.Height / 2 <= c.bottom || p.LocalPosition.Y - p.Height / 2 >= c.top;
            EXPECT_TRUE(clear) << c.name;
        }
    }
}

}  // namespace
}  // namespace hm
