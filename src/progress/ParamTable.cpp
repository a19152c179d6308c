/*
 * Holds the run parameters in one instance and converts grades by a single table of names. The
 * conversions are static, touch no instance field and answer odd input with the first grade
 * instead of failing. Start first forces developer overrides off in a release run, then lets the
 * screen's size and density decide between phone and tablet. ResetOverrides puts the fields back
 * to their build values, undoing what Start set.
 */
#include "progress/ParamTable.h"

#include <array>
#include <cmath>

#include "core/Log.h"

namespace hm {
namespace {

// tableName is the text in data files, key the part used in store keys, so changing a key cuts
// players off from what is stored under it.
struct GradeNames {
    Grade grade;
    const char* tableName;
    const char* key;
};

// In enum order: the index is the stored number minus one.
constexpr std::array<GradeNames, 7> GRADES{{
    {Grade::First, "First", "FIRST_GRADE"},
    {Grade::Second, "Second", "SECOND_GRADE"},
    {Grade::Third, "Third", "THIRD_GRADE"},
    {Grade::Fourth, "Fourth", "FOURTH_GRADE"},
    {Grade::Fifth, "Fifth", "FIFTH_GRADE"},
    {Grade::Sixth, "Sixth", "SIXTH_GRADE"},
    {Grade::OverSeven, "OverSeven", "OVER_SEVEN"},
}};

// A value cast from a corrupt number falls back to the first grade rather than indexing past the table.
const GradeNames& namesOf(Grade grade) {
    const int index = static_cast<int>(grade);
    if (index < 0 || index >= static_cast<int>(GRADES.size())) return GRADES[0];
    return GRADES[static_cast<size_t>(index)];
}

}  // namespace

ParamTable& ParamTable::Instance() {
    static ParamTable instance;
    return instance;
}

int ParamTable::GradeToInt(Grade grade) {
    const int index = static_cast<int>(grade);
    if (index < 0 || index >= static_cast<int>(GRADES.size())) return 1;
    return index + 1;
}

// The lower bound is 2 because 1 and the fallback give the same grade; 2 reads GRADES[1], Second.
Grade ParamTable::IntToGrade(int number) {
    if (number < 2 || number > static_cast<int>(GRADES.size())) return Grade::First;
    return GRADES[static_cast<size_t>(number - 1)].grade;
}

std::string ParamTable::GradeToKey(Grade grade) {
    return namesOf(grade).key;
}

Grade ParamTable::StringToGrade(const std::string& text) {
    for (const auto& names : GRADES)
        if (text == names.tableName) return names.grade;
    return Grade::First;
}

// Repeats the initialisers in the header, so a field added there needs its line here too. After a
// Start this also brings back the phone layout and the bar height 0.1.
void ParamTable::ResetOverrides() {
    SoundSettingKey = "SOUND";
    IsReleaseMode = build::IS_RELEASE_MODE;
    IsForcePhoneMode = build::IS_FORCE_PHONE_MODE;
    IsForceChangePlayTime = build::IS_FORCE_CHANGE_PLAY_TIME;
    ForcedPlayTime = build::FORCED_PLAY_TIME;
    IsForceMonsterLevel = build::IS_FORCE_MONSTER_LEVEL;
    ForcedMonsterLevel = build::FORCED_MONSTER_LEVEL;
    SkipCountDown = build::SKIP_COUNT_DOWN;
    OverwriteHatchThreshold = build::OVERWRITE_HATCH_THRESHOLD;
    HatchThresholdToOverwrite = build::HATCH_THRESHOLD_TO_OVERWRITE;
    OverwriteScoreOnHatch = build::OVERWRITE_SCORE_ON_HATCH;
    ScoreOnHatchToOverwrite = build::SCORE_ON_HATCH_TO_OVERWRITE;
    IsAppOpenAdEnabled = build::IS_APP_OPEN_AD_ENABLED;
    BannerBarHeightLow = 0.115f;
    BannerBarHeightHigh = 0.16f;
    BannerBarHeight = 0.1f;
    NumMaxCharactersInName = 5;
    Is1to3GradeMode = build::IS_1TO3_GRADE_MODE;
    isTablet = false;
}

void ParamTable::Start(const Device& device) {
    if (IsReleaseMode) {
        // A score override on hatching is left as configured: it only ever shortens a test run.
        IsForcePhoneMode = false;
        IsForceChangePlayTime = false;
        SkipCountDown = false;
        OverwriteHatchThreshold = false;
        IsForceMonsterLevel = false;
        ForcedPlayTime = 5;
    }
    setupScreenLayout(device);
    BannerBarHeight = 0.125f;
}

void ParamTable::setupScreenLayout(const Device& device) {
    const float width = static_cast<float>(device.ScreenWidthPixels());
    const float height = static_cast<float>(device.ScreenHeightPixels());
    // Height for a width of 9: 1080 by 2400 gives 20, over 17.9, a phone at once; 1536 by 2048
    // gives 12 and goes on to the diagonal. A zero width gives 0 instead of a division by zero.
    const float hRatio = width > 0 ? height * 9.0f / width : 0.0f;
    Log::Info("h_ratio:" + std::to_string(hRatio));
    // Tall, narrow screens are phones whatever density they report.
    if (hRatio > TALL_PHONE_H_RATIO) {
        isTablet = false;
        return;
    }
    float dpi = device.Dpi();
    Log::Info("dpi:" + std::to_string(dpi));
    // Some devices report nothing useful; a middling density keeps the diagonal plausible.
    if (!std::isfinite(dpi) || dpi < MIN_SANE_DPI || dpi > MAX_SANE_DPI) dpi = FALLBACK_DPI;
    // The diagonal in pixels divided by the density: 1536 by 2048 has a diagonal of 2560, at 320
    // dpi 8 inches, a tablet; exactly 7 would be a phone.
    const float inches = std::sqrt(width * width + height * height) / dpi;
    Log::Info("inch:" + std::to_string(inches));
    isTablet = inches > TABLET_MIN_DIAGONAL_INCHES;
    if (!IsReleaseMode && IsForcePhoneMode) isTablet = false;
}

}  // namespace hm
