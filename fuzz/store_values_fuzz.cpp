// Any stored keys and values, one "KEY<TAB>VALUE" a line ("#N" stores the whole number N, anything
// else the text), as a settings store that another version or a hand edit left behind: starting the
// game on it and reading and bumping every counter and record must neither crash nor overflow.
#include <climits>
#include <cstdlib>
#include <sstream>

#include "FuzzInput.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "text/KanjiGradeManager.h"
#include "text/MenuStringManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The shipped data, not the fuzzer's own folder: only the store is outside data here.
    static const bool shipped = (hm::Resources::SetDataDir(HATCHMATH_SOURCE_DATA_DIR), true);
    (void)shipped;
    hm::MemoryKeyValueStore store;
    std::istringstream lines(hm::fuzz::Text(data, size));
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab), value = line.substr(tab + 1);
        if (!value.empty() && value[0] == '#') {
            const long long n = std::strtoll(value.c_str() + 1, nullptr, 10);
            store.SetInt(key, static_cast<int32_t>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n));
        } else {
            store.SetString(key, value);
        }
    }
    hm::SettingManager& settings = hm::SettingManager::Instance();
    settings.Create(store, "ENGLISH");
    settings.Start();
    const hm::CourseParam course{hm::Grade::First, "NORMAL", {}};
    settings.IncrementCourseClearedCount(course);
    settings.IncrementAppStartCounter();
    settings.IncrementReviewSuggestCounter();
    settings.IncrementCourseClearedDialogOpenedCounter();
    settings.GetHighScore(course);
    for (int g = 1; g <= 7; ++g) settings.GetLastPlayedCourseIndexInGrade(hm::ParamTable::IntToGrade(g));
    settings.GetLastPlayedGrade();
    settings.GetTotalStars();
    settings.GetAppOpenAdFrequency();
    settings.IsHintDisplayOn();
    settings.GetActivePlayerName();
    settings.ListStoredValues();
    settings.SetValue("PLAYER", "P_PLAYER_2");
    settings.ClearRecords();
    settings.Detach();
    return 0;
}
