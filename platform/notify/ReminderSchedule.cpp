#include "platform/notify/ReminderSchedule.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {

std::filesystem::path ReminderSchedule::DefaultPath() {
    return UserFolders::Data() / "reminders.json";
}

namespace {

// The last second of the year 9999: later than any reminder the game sets, and far inside int64_t
// whatever a timer adds to it.
constexpr int64_t MAX_DUE = 253402300799;
constexpr int64_t MAX_BADGE = 9999;

// A text field; absent is "". False (with `why`) when it is there but not text.
bool textField(const nlohmann::json& r, const char* key, bool required, std::string& out, std::string& why) {
    const auto it = r.find(key);
    if (it == r.end() && !required) return true;
    if (it == r.end() || !it->is_string()) {
        why = std::string("\"") + key + (it == r.end() ? "\" is missing" : "\" is not text");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A whole number in [0, max]; absent is 0. A fraction or a number beyond the range is refused
// before any conversion, so nothing outside int64_t is ever cast.
bool wholeField(const nlohmann::json& r, const char* key, int64_t max, int64_t& out, std::string& why) {
    const auto it = r.find(key);
    if (it == r.end()) return true;
    bool inRange = false;
    if (it->is_number_unsigned())
        inRange = it->get<uint64_t>() <= static_cast<uint64_t>(max);
    else if (it->is_number_integer())
        inRange = it->get<int64_t>() >= 0 && it->get<int64_t>() <= max;
    if (!inRange) {
        why = std::string("\"") + key + "\" is not a whole number from 0 to " + std::to_string(max);
        return false;
    }
    out = it->get<int64_t>();
    return true;
}

}  // namespace

ReminderSchedule ReminderSchedule::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return Parse(text, file.string());
}

ReminderSchedule ReminderSchedule::Parse(const std::string& text, const std::string& name) {
    ReminderSchedule schedule;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error(name + ": not a reminder schedule (not a JSON object); no reminder is read");
        return schedule;
    }
    std::string why;
    if (!textField(root, "app_name", false, schedule.AppName, why)) {
        Log::Error(name + ": " + why + "; no reminder is read");
        return {};
    }
    const auto list = root.find("reminders");
    if (list == root.end()) return schedule;
    if (!list->is_array()) {
        Log::Error(name + ": \"reminders\" is not a list; no reminder is read");
        return schedule;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& r = (*list)[i];
        ScheduledReminder reminder;
        int64_t badge = 0;
        // A bad field drops that reminder, not the whole schedule.
        const bool ok = r.is_object() && textField(r, "id", true, reminder.Id, why) &&
                        textField(r, "title", false, reminder.Title, why) &&
                        textField(r, "message", false, reminder.Message, why) &&
                        wholeField(r, "badge", MAX_BADGE, badge, why) &&
                        wholeField(r, "due", MAX_DUE, reminder.Due, why) &&
                        textField(r, "intent", false, reminder.Intent, why);
        if (!ok) {
            Log::Error(name + ": reminders[" + std::to_string(i) +
                       "]: " + (r.is_object() ? why : "not an object") + "; that reminder is dropped");
            continue;
        }
        reminder.Badge = static_cast<int>(badge);
        schedule.Reminders.push_back(std::move(reminder));
    }
    return schedule;
}

bool ReminderSchedule::Save(const std::filesystem::path& file, std::string& error) const {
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
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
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
    for (const ScheduledReminder& r : Reminders)
        if (r.Id == id) return r;
    return std::nullopt;
}

}  // namespace hm
