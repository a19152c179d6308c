#pragma once
// Run parameters of the game and the conversions of the shared Grade values to their stored
// numbers, store-key texts and data-table texts.
#include <string>

#include "engine/platform/Device.h"
#include "progress/BuildParams.h"
#include "progress/Grade.h"
#include "progress/Language.h"

namespace hm {

class ParamTable final {
public:
    static ParamTable& Instance();

    ParamTable(const ParamTable&) = delete;
    ParamTable& operator=(const ParamTable&) = delete;

    // First … OverSeven give 1 … 7; a value outside the enum gives 1.
    static int GradeToInt(Grade grade);
    // 2 … 7 give Second … OverSeven; every other number, 1 included, gives First.
    static Grade IntToGrade(int number);
    // "FIRST_GRADE" … "SIXTH_GRADE", "OVER_SEVEN": store-key parts and grade-caption menu keys.
    static std::string GradeToKey(Grade grade);
    // The Grade field of the data tables: "First" … "OverSeven", matched exactly; anything else is First.
    static Grade StringToGrade(const std::string& text);

    // The build's values (CMake cache options HATCHMATH_*); tests and tools may change them and put
    // them back with ResetOverrides. Developer overrides are read at the moment of use.
    std::string SoundSettingKey = "SOUND";
    bool IsReleaseMode = build::IS_RELEASE_MODE;
    bool IsForcePhoneMode = build::IS_FORCE_PHONE_MODE;
    bool IsForceChangePlayTime = build::IS_FORCE_CHANGE_PLAY_TIME;
    int ForcedPlayTime = build::FORCED_PLAY_TIME;
    bool IsForceMonsterLevel = build::IS_FORCE_MONSTER_LEVEL;
    int ForcedMonsterLevel = build::FORCED_MONSTER_LEVEL;
    bool SkipCountDown = build::SKIP_COUNT_DOWN;
    bool OverwriteHatchThreshold = build::OVERWRITE_HATCH_THRESHOLD;
    int HatchThresholdToOverwrite = build::HATCH_THRESHOLD_TO_OVERWRITE;
    bool OverwriteScoreOnHatch = build::OVERWRITE_SCORE_ON_HATCH;
    int ScoreOnHatchToOverwrite = build::SCORE_ON_HATCH_TO_OVERWRITE;
    bool IsAppOpenAdEnabled = build::IS_APP_OPEN_AD_ENABLED;
    // Fractions of the screen height taken by the bottom advertising bar.
    float BannerBarHeightLow = 0.115f;
    float BannerBarHeightHigh = 0.16f;
    float BannerBarHeight = 0.1f;  // Start sets the start-up layout's value
    int NumMaxCharactersInName = 5;
    // The grade menu offers grades one to three only; the grade switcher takes it at its start.
    bool Is1to3GradeMode = build::IS_1TO3_GRADE_MODE;

    static constexpr int DEFAULT_INITIAL_DATE_DELAY = 2;
    static constexpr int DEFAULT_DATE_INTERVAL = 2;
    // This app's page, opened when a review is asked for.
    static constexpr const char* APP_STORE_LINK = "https://hatchmath.example.org/";

    // Every field back to the build's value (tests call this between cases).
    void ResetOverrides();

    // The start-up step: a release run switches the developer overrides off, then the screen
    // decides phone or tablet (setupScreenLayout). Runs once; later screen changes do not re-class.
    void Start(const Device& device);
    void setupScreenLayout(const Device& device);
    // Phone unless the screen test found a tablet.
    bool IsTabletLayout() const { return isTablet; }

    static constexpr float TALL_PHONE_H_RATIO = 17.9f;
    static constexpr float TABLET_MIN_DIAGONAL_INCHES = 7.0f;
    static constexpr float FALLBACK_DPI = 150.0f;
    static constexpr float MIN_SANE_DPI = 25.0f;
    static constexpr float MAX_SANE_DPI = 1500.0f;

private:
    // The run parameters and the start-up step (release switch, device class) live here as fields
    // of the one instance; the conversions above stay pure so data loaders can use them freely.
    ParamTable() = default;
    bool isTablet = false;
};

}  // namespace hm
