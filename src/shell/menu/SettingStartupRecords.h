/*
 * Adapts the settings store to the interface that the main menu's start-up reads and writes. Calls
 * pass straight through to the single SettingManager, so the adapter holds no state of its own,
 * and all its instances see the same records.
 */
#pragma once
// The main menu's start-up records (start counter, first day of use, other-app flag), kept by the
// settings store.
#include "progress/SettingManager.h"
#include "shell/menu/StartupRecords.h"

namespace hm {

class SettingStartupRecords final : public StartupRecords {
public:
    int GetAppStartCounter() override { return settings().GetAppStartCounter(); }
    void IncrementAppStartCounter() override { settings().IncrementAppStartCounter(); }
    int GetFirstPlayedYear() override { return settings().GetFirstPlayedYear(); }
    int GetFirstPlayedMonth() override { return settings().GetFirstPlayedMonth(); }
    int GetFirstPlayedDay() override { return settings().GetFirstPlayedDay(); }
    void SetFirstPlayedYear(int year) override { settings().SetFirstPlayedYear(year); }
    void SetFirstPlayedMonth(int month) override { settings().SetFirstPlayedMonth(month); }
    void SetFirstPlayedDay(int day) override { settings().SetFirstPlayedDay(day); }
    bool GetNoMoreOtherAppSuggestFlag() override { return settings().GetNoMoreOtherAppSuggestFlag(); }
    void SetNoMoreOtherAppSuggestFlag() override { settings().SetNoMoreOtherAppSuggestFlag(); }

private:
    // Looked up on each call and not kept in a member, so constructing an adapter does not itself
    // reach for the store.
    static SettingManager& settings() { return SettingManager::Instance(); }
};

}  // namespace hm
