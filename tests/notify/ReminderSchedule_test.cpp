// The schedule file is read by a process a timer starts long after the game wrote it, so whatever
// the file holds by then (another version's, a hand edit, a damaged copy) must be read without
// throwing and without converting a number it cannot hold.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "platform/TempFolder.h"
#include "platform/notify/ReminderSchedule.h"

namespace hm {
namespace {

// Both arguments are pasted in as raw JSON, so the caller supplies the quotes. The default app
// name carries its own, while "5" and "{}" arrive as a number and an object.
std::string withReminders(const std::string& reminders, const std::string& appName = R"("HatchMath")") {
    return R"({"app_name":)" + appName + R"(,"reminders":[)" + reminders + "]}";
}

// A complete reminder that Parse keeps. One case lists it twice around a bad entry and expects
// both copies, so a repeated id is no reason to drop a reminder.
const std::string GOOD = R"({"id":"r1","title":"T","message":"M","badge":1,"due":1767000000,"intent":"3,0"})";

struct Case {
    const char* Name;
    std::string Text;
    size_t Kept;
    const char* Error;  // part of the one error logged; "" for none
};

TEST(ReminderSchedule, ReadsWhatItCanAndRefusesTheRestWithALoggedError) {
    // The value goes in unquoted, so a number too large for a C++ integer type still reaches the
    // parser as written. The id is present, which leaves "due" as the field to refuse.
    const auto due = [](const std::string& value) { return R"({"id":"bad","due":)" + value + "}"; };
    const Case cases[] = {
        {"as written", withReminders(GOOD), 1, ""},
        {"no reminders key", R"({"app_name":"HatchMath"})", 0, ""},
        {"app name not text", withReminders(GOOD, "5"), 0, "\"app_name\" is not text"},
        {"app name an object", withReminders(GOOD, "{}"), 0, "\"app_name\" is not text"},
        {"not JSON", "{\"app_name\":", 0, "not a reminder schedule"},
        {"reminders not a list", R"({"reminders":{}})", 0, "\"reminders\" is not a list"},
        {"due beyond double", withReminders(due("1e300")), 0, "\"due\" is not a whole number"},
        {"due a fraction", withReminders(due("1.5")), 0, "\"due\" is not a whole number"},
        {"due beyond int64", withReminders(due("18446744073709551615")), 0, "\"due\" is not a whole number"},
        {"due beyond uint64", withReminders(due("99999999999999999999")), 0, "\"due\" is not a whole number"},
        {"due before 1970", withReminders(due("-5")), 0, "\"due\" is not a whole number"},
        {"due as text", withReminders(due("\"soon\"")), 0, "\"due\" is not a whole number"},
        {"badge beyond int", withReminders(R"({"id":"b","badge":3000000000})"), 0,
         "\"badge\" is not a whole"},
        {"id missing", withReminders(R"({"due":5})"), 0, "\"id\" is missing"},
        {"title not text", withReminders(R"({"id":"t","title":[1]})"), 0, "\"title\" is not text"},
        {"a bad one among good ones", withReminders(GOOD + "," + due("1e30") + "," + GOOD), 2,
         "reminders[1]"},
        {"not an object", withReminders("7"), 0, "reminders[0]: not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Created afresh for each case and before Parse, so the count of errors below belongs to
        // this case alone.
        LogCapture log;
        const ReminderSchedule schedule = ReminderSchedule::Parse(c.Text, "reminders.json");
        EXPECT_EQ(schedule.Reminders.size(), c.Kept);
        // An empty string has the terminator as its first character, so "" selects the branch that
        // expects no error.
        if (*c.Error) {
            // This has to stop the test when it fails, because the next lines index the first
            // error.
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_NE(log.Errors()[0].find(c.Error), std::string::npos) << log.Errors()[0];
            // Searching backwards from position 0 can only match at the very start, so this checks
            // that the name given to Parse prefixes the message.
            EXPECT_EQ(log.Errors()[0].rfind("reminders.json: ", 0), 0u) << log.Errors()[0];
        } else {
            // The streamed message is evaluated only on failure, so front() is not called on an
            // empty list.
            EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        }
    }
}

TEST(ReminderSchedule, WhatSaveWritesLoadReadsBackAndAnAbsentFileIsEmptyWithoutAnError) {
    test::TempFolder folder;
    const auto file = folder.Path() / "reminders.json";
    LogCapture log;
    // This has to come before Save, while the new folder has no such file.
    EXPECT_TRUE(ReminderSchedule::Load(file).Reminders.empty());
    ReminderSchedule schedule;
    schedule.AppName = "HatchMath";
    // The due time does not fit in 32 bits, so narrowing it on the way out or back would fail the
    // comparison below.
    schedule.Reminders.push_back({"r1", "Today's course", "[3rd Grade Stage 6]", 1, 253402300799, "3,5"});
    std::string error;
    ASSERT_TRUE(schedule.Save(file, error)) << error;
    const ReminderSchedule back = ReminderSchedule::Load(file);
    EXPECT_EQ(back.AppName, "HatchMath");
    ASSERT_EQ(back.Reminders.size(), 1u);
    EXPECT_EQ(back.Reminders[0].Due, 253402300799);
    EXPECT_EQ(back.Reminders[0].Intent, "3,5");
    EXPECT_EQ(back.Reminders[0].Badge, 1);
    // The capture has been open since before the first Load, so this covers the absent file as
    // well as the round trip.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace hm
