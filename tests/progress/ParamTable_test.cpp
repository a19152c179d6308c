/*
 * Converts grades to numbers, keys and table names and back, then starts ParamTable on made-up
 * screens to check when it picks the tablet layout. Input that matches no grade has to end at the
 * first grade. For the layout, a fake device supplies size and density and counts the density
 * reads, and the log lines written by Start show which steps ran and what diagonal came out.
 * ParamTable is one shared instance, so its overrides are reset before each start and again at the
 * end of a test.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

TEST(GradeConversions, EveryGradeRoundTripsThroughItsNumberAndKey) {
    struct Row {
        Grade grade;
        int number;
        const char* key;
        const char* tableName;
    };
    // Two spellings exist side by side: the key becomes part of stored record keys, while the
    // table name is what StringToGrade reads. Only the table name converts back.
    const Row rows[] = {
        {Grade::First, 1, "FIRST_GRADE", "First"},        {Grade::Second, 2, "SECOND_GRADE", "Second"},
        {Grade::Third, 3, "THIRD_GRADE", "Third"},        {Grade::Fourth, 4, "FOURTH_GRADE", "Fourth"},
        {Grade::Fifth, 5, "FIFTH_GRADE", "Fifth"},        {Grade::Sixth, 6, "SIXTH_GRADE", "Sixth"},
        {Grade::OverSeven, 7, "OVER_SEVEN", "OverSeven"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ParamTable::GradeToInt(r.grade), r.number) << r.tableName;
        EXPECT_EQ(ParamTable::IntToGrade(r.number), r.grade) << r.number;
        EXPECT_EQ(ParamTable::GradeToKey(r.grade), r.key) << r.tableName;
        EXPECT_EQ(ParamTable::StringToGrade(r.tableName), r.grade) << r.tableName;
    }
}

TEST(GradeConversions, AnythingOutsideTheGradesFallsBackToTheFirst) {
    // Zero and eight are the neighbours of the valid range 1 to 7. The smallest int is written as
    // a subtraction because 2147483648 does not fit an int before the minus is applied.
    for (int n : {0, -1, 8, 100, -2147483647 - 1, 2147483647})
        EXPECT_EQ(ParamTable::IntToGrade(n), Grade::First) << n;

    // Values read from a corrupt store can be cast into the enum; they must not index past the names.
    for (int raw : {-1, 7, 42}) {
        // Raw 7 is out of range even though OverSeven has the number 7: the enum's underlying
        // values are not the grade numbers.
        const Grade odd = static_cast<Grade>(raw);
        EXPECT_EQ(ParamTable::GradeToInt(odd), 1) << raw;
        EXPECT_EQ(ParamTable::GradeToKey(odd), "FIRST_GRADE") << raw;
    }

    // The match is exact, so other case, a trailing space, an inner space, the key spelling and a
    // digit all fall back.
    for (const char* text : {"first", "SIXTH", "Sixth ", "Over Seven", "FIRST_GRADE", "1", ""})
        EXPECT_EQ(ParamTable::StringToGrade(text), Grade::First) << '"' << text << '"';
    // Shows that the fallbacks above come from the text and not from a conversion that answers
    // First to everything.
    EXPECT_EQ(ParamTable::StringToGrade("Sixth"), Grade::Sixth);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// A device with a fixed screen. Dpi() is const in the interface, so its read counter has to be
// mutable.
class ScreenDevice final : public Device {
public:
    ScreenDevice(int w, int h, float d) : width(w), height(h), dpi(d) {}
    int ScreenWidthPixels() const override { return width; }
    int ScreenHeightPixels() const override { return height; }
    float Dpi() const override {
        ++dpiReads;
        return dpi;
    }
    std::string SystemLanguage() const override { return "ENGLISH"; }
    std::string AppVersion() const override { return "test"; }
    LocalDateTime Now() const override { return {}; }
    bool OpenUrl(const std::string&) override { return false; }
    void Quit() override {}
    std::filesystem::path TempFolder() const override { return {}; }
    mutable int dpiReads = 0;

private:
    int width, height;
    float dpi;
};

// Looks for the first info line that starts with the prefix and, if asked, hands back the rest of
// it. When nothing matches, value is left as it was.
bool logged(const LogCapture& log, const std::string& prefix, std::string* value = nullptr) {
    for (const std::string& line : log.Infos()) {
        if (line.rfind(prefix, 0) == 0) {
            if (value) *value = line.substr(prefix.size());
            return true;
        }
    }
    return false;
}

TEST(ScreenLayout, PhonesAndTabletsByRatioAndDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        bool forcePhone, release;
        bool tablet, densityRead;
        float inches;  // < 0: not logged
    };
    const Case cases[] = {
        {1080, 1920, 480, false, false, false, true, 4.59f},   // an ordinary phone
        {1600, 2560, 320, false, false, true, true, 9.43f},    // a ten-inch tablet
        {1080, 2340, 480, false, false, false, false, -1},     // tall: a phone before the density is asked
        {1600, 2560, 0, false, false, true, true, 20.13f},     // no density: 150 stands in
        {1600, 2560, 2000, false, false, true, true, 20.13f},  // absurd density: 150 stands in
        {1080, 1920, 100, false, false, true, true, 22.03f},   // big low-density screen
        {1600, 2560, 320, true, false, false, true, 9.43f},    // forced phone in a development run
        {1600, 2560, 320, true, true, true, true, 9.43f},      // a release run ignores the force
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        ParamTable& params = ParamTable::Instance();
        // The forced-phone and release switches of the previous case would otherwise still be set.
        params.ResetOverrides();
        params.IsForcePhoneMode = c.forcePhone;
        params.IsReleaseMode = c.release;
        ScreenDevice device(c.width, c.height, c.dpi);
        LogCapture log;
        params.Start(device);
        EXPECT_EQ(params.IsTabletLayout(), c.tablet);
        // The count proves the order of the decision: a tall screen is settled by its ratio and
        // must not ask for the density at all.
        EXPECT_EQ(device.dpiReads > 0, c.densityRead);
        EXPECT_TRUE(logged(log, "h_ratio:"));
        EXPECT_EQ(logged(log, "dpi:"), c.densityRead);
        std::string inches;
        EXPECT_EQ(logged(log, "inch:", &inches), c.inches >= 0);
        // Only convert when a line was expected; std::stof throws on an empty text.
        if (c.inches >= 0) {
            EXPECT_NEAR(std::stof(inches), c.inches, 0.01f);
        }
        EXPECT_FLOAT_EQ(params.BannerBarHeight, 0.125f);
    }
    ParamTable::Instance().ResetOverrides();
}

TEST(ScreenLayout, ReleaseRunSwitchesDevelopmentOverridesOffButKeepsTheHatchScore) {
    ParamTable& params = ParamTable::Instance();
    params.ResetOverrides();
    params.IsReleaseMode = true;
    // Everything is switched on first, so that a switch found off afterwards was turned off by
    // Start.
    params.IsForceChangePlayTime = params.SkipCountDown = params.OverwriteHatchThreshold = true;
    params.IsForceMonsterLevel = params.OverwriteScoreOnHatch = true;
    ScreenDevice device(1080, 1920, 480);
    params.Start(device);
    EXPECT_FALSE(params.IsForceChangePlayTime || params.SkipCountDown || params.OverwriteHatchThreshold ||
                 params.IsForceMonsterLevel);
    EXPECT_EQ(params.ForcedPlayTime, 5);
    EXPECT_TRUE(params.OverwriteScoreOnHatch);
    params.ResetOverrides();
}

}  // namespace
}  // namespace hm
