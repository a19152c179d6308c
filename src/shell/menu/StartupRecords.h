#pragma once
// What the main menu's start-up reads and writes in the store: the start counter, the first day of
// use and the other-app flag. The settings store provides it; tests give a plain one.
namespace hm {

class StartupRecords {
public:
    virtual ~StartupRecords() = default;
    virtual int GetAppStartCounter() = 0;
    virtual void IncrementAppStartCounter() = 0;
    virtual int GetFirstPlayedYear() = 0;
    virtual int GetFirstPlayedMonth() = 0;
    virtual int GetFirstPlayedDay() = 0;
    virtual void SetFirstPlayedYear(int year) = 0;
    virtual void SetFirstPlayedMonth(int month) = 0;
    virtual void SetFirstPlayedDay(int day) = 0;
    virtual bool GetNoMoreOtherAppSuggestFlag() = 0;
    virtual void SetNoMoreOtherAppSuggestFlag() = 0;
};

}  // namespace hm
