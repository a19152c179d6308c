/*
 * Decides start-up questions from the stored records and the date it is given, so it holds no
 * state and reads no clock.
 */
#include "shell/menu/MainMenuRules.h"

#include <chrono>

#include "shell/menu/StartupRecords.h"

namespace hm {
namespace {

long daysSinceEpoch(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                     std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<long>(d.time_since_epoch().count());
}

}  // namespace

bool MainMenuRules::CountStart(StartupRecords& records, const LocalDateTime& today) {
    // Counted before it is read, so the first start sees 1.
    records.IncrementAppStartCounter();
    const int counter = records.GetAppStartCounter();
    // Year 0 stands for "no first day recorded".
    if (counter == 0 || records.GetFirstPlayedYear() == 0) {
        records.SetFirstPlayedYear(today.Year);
        records.SetFirstPlayedMonth(today.Month);
        records.SetFirstPlayedDay(today.Day);
    }
    return !records.GetNoMoreOtherAppSuggestFlag() && counter % OEHTER_APP_SUGGEST_INTERVAL_ON_BOOT == 2;
}

// Goes by calendar days: 30 January to 2 February gives 3. A device date earlier than the recorded
// day gives a negative number.
int MainMenuRules::ElapsedDaysFromFirstPlay(StartupRecords& records, const LocalDateTime& today) {
    const int year = records.GetFirstPlayedYear();
    if (year == 0) return 0;
    const long first = daysSinceEpoch(year, records.GetFirstPlayedMonth(), records.GetFirstPlayedDay());
    return static_cast<int>(daysSinceEpoch(today.Year, today.Month, today.Day) - first);
}

}  // namespace hm
