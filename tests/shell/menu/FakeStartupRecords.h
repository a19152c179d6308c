#pragma once
// Start-up records kept in plain fields, so menu tests can set and read what the store would hold.
#include "shell/menu/StartupRecords.h"

namespace hm::test {

struct FakeStartupRecords final : StartupRecords {
    int counter = 0, year = 0, month = 0, day = 0;
    bool noMore = false;
    int GetAppStartCounter() override { return counter; }
    void IncrementAppStartCounter() override { ++counter; }
    int GetFirstPlayedYear() override { return year; }
    int GetFirstPlayedMonth() override { return month; }
    int GetFirstPlayedDay() override { return day; }
    void SetFirstPlayedYear(int v) override { year = v; }
    void SetFirstPlayedMonth(int v) override { month = v; }
    void SetFirstPlayedDay(int v) override { day = v; }
    bool GetNoMoreOtherAppSuggestFlag() override { return noMore; }
    void SetNoMoreOtherAppSuggestFlag() override { noMore = true; }
};

}  // namespace hm::test
