/*
 * Converts the reminder list to and from JSON. Load is lenient, starting from an empty schedule
 * and adding the entries it can read, while Save rewrites the whole file and reports failures
 * through `error`. Adding a reminder therefore means loading, changing the list and saving, and
 * Find looks one up in a list already in memory.
 */
#include "platform/notify/ReminderSchedule.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/UserFolders.h"

namespace hm {

std::filesystem::path ReminderSchedule::DefaultPath() {
    return UserFolders::Data() / "reminders.json";
}

ReminderSchedule ReminderSchedule::Load(const std::filesystem::path& file) {
    ReminderSchedule schedule;
    std::ifstream in(file);
    if (!in) return schedule;
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the object
    // test below.
    const auto root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) return schedule;
    schedule.AppName = root.value("app_name", "");
    const auto list = root.find("reminders");
    if (list == root.end() || !list->is_array()) return schedule;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        ScheduledReminder reminder;
        // A field of the wrong type drops the reminder, not the whole schedule.
        try {
            // The id is the one required field: at() throws when it is missing, whereas the others
            // fall back to defaults.
            reminder.Id = r.at("id").get<std::string>();
            reminder.Title = r.value("title", "");
            reminder.Message = r.value("message", "");
            reminder.Badge = r.value("badge", 0);
            reminder.Due = r.value("due", int64_t{0});
            reminder.Intent = r.value("intent", "");
        } catch (const nlohmann::json::exception&) {
            continue;
        }
        schedule.Reminders.push_back(std::move(reminder));
    }
    return schedule;
}

bool ReminderSchedule::Save(const std::filesystem::path& file, std::string& error) const {
    // The folder must exist before the temporary file can be opened in it.
    if (!UserFolders::EnsurePrivate(file.parent_path(), error)) return false;
    nlohmann::ordered_json root;
    root["app_name"] = AppName;
    root["reminders"] = nlohmann::ordered_json::array();
    for (const ScheduledReminder& r : Reminders)
        root["reminders"].push_back({{"id", r.Id},
                                     {"title", r.Title},
                                     {"message", r.Message},
                                     {"badge", r.Badge},
                                     {"due", r.Due},
                                     {"intent", r.Intent}});
    // Kept in the target's own folder, so the rename stays within one directory.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The block's end closes the stream, flushing what it still buffers, before the rename.
        std::ofstream out(temp, std::ios::trunc);
        // By default dump throws on invalid UTF-8; here the bad bytes become replacement
        // characters and the rest of the text survives.
        out << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<ScheduledReminder> ReminderSchedule::Find(const std::string& id) const {
    // Returns a copy of the first match, so the result stays valid when the list changes.
    for (const ScheduledReminder& r : Reminders)
        if (r.Id == id) return r;
    return std::nullopt;
}

}  // namespace hm
