#pragma once
// Run parameters of the game and the conversions of the shared Grade values to their stored
// numbers, store-key texts and data-table texts.
#include <string>

#include "engine/platform/Device.h"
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

    // Developer overrides, read at the moment of use. Tests and tools set them and put them back.
    bool IsReleaseMode = false;
    bool IsForceChangePlayTime = false;
    int ForcedPlayTime = 15;
    bool IsForceMonsterLevel = false;
    int ForcedMonsterLevel = 1;
    bool SkipCountDown = false;
    bool OverwriteHatchThreshold = false;
    int HatchThresholdToOverwrite = 5;
    bool OverwriteScoreOnHatch = false;
    int ScoreOnHatchToOverwrite = 0;

    bool IsForcePhoneMode = false;

    // Every override back to its default (tests call this between cases).
    void ResetOverrides();

    // The start-up step: a release run switches the developer overrides off, then the screen
    // decides phone or tablet (setupScreenLayout). Runs once; later screen changes do not re-class.
    void Start(const Device& device);
    void setupScreenLayout(const Device& device);
    // Phone unless the screen test found a tablet.
    bool IsTabletLayout() const { return isTablet; }
    float BannerBarHeight = 0.1f;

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
