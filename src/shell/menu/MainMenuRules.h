#pragma once
// The main menu's start-up bookkeeping, apart from any view: count the start, record the first day
// of use, and decide whether this start suggests the other apps.
#include "engine/platform/Device.h"

namespace hm {

class StartupRecords;

class MainMenuRules final {
public:
    // Every 8th start-up from the 2nd on (2, 10, 18, …) suggests the other apps.
    static constexpr int OEHTER_APP_SUGGEST_INTERVAL_ON_BOOT = 8;

    // Counts this start, records today as the first day when none is recorded, and says whether
    // the other-app dialog opens by itself.
    static bool CountStart(StartupRecords& records, const LocalDateTime& today);
    // Whole days from the recorded first day to today (both at midnight); 0 when none is recorded.
    static int ElapsedDaysFromFirstPlay(StartupRecords& records, const LocalDateTime& today);
};

}  // namespace hm
