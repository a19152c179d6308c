// `hatchmath-cli report [--store FILE] [--lang en|jp] [--date YYYY-MM-DD]` prints the grown-ups'
// page as text: per grade the courses cleared and mastered, per question type the questions
// answered, right answers and median time (weakest first, with the course that trains each), and
// the minutes played on each of the last fourteen days up to --date (default today). It reads the
// game's store and writes nothing to it; a store that does not exist yet is not created.
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "CliCommand.h"
#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Resources.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "monsters/MonsterManager.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "progress/CourseListTable.h"
#include "progress/SettingManager.h"
#include "services/ParentReport.h"
#include "text/MenuStringManager.h"

namespace hm::cli {
namespace {

bool parseDate(const std::string& text, LocalDateTime& out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int y = 0, m = 0, d = 0;
    if (!ParseIntInRange(text.substr(0, 4), 1970, 9999, y) || !ParseIntInRange(text.substr(5, 2), 1, 12, m) ||
        !ParseIntInRange(text.substr(8, 2), 1, 31, d))
        return false;
    out = LocalDateTime{y, m, d, 0, 0, 0};
    return true;
}

int report(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"store", "lang", "date"}); !unknown.empty())
        return BadArguments("report: unknown option --" + unknown.front());
    if (!p.Positional().empty()) return BadArguments("report: unexpected argument " + p.Positional().front());
    if (p.Has("store") && p.ValueOr("store", "").empty()) return BadArguments("report: --store takes a file");
    const std::string lang = p.ValueOr("lang", "en");
    if (lang != "en" && lang != "jp") return BadArguments("report: --lang takes en or jp");
    LocalDateTime today;
    if (p.Has("date")) {
        if (!parseDate(p.ValueOr("date", ""), today)) return BadArguments("report: --date takes YYYY-MM-DD");
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        today = LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0};
    }
    const std::filesystem::path file =
        p.Has("store") ? std::filesystem::path(p.ValueOr("store", "")) : SqliteKeyValueStore::DefaultPath();

    Log::SetQuiet(true);
    MenuStringManager::Instance().SetMenuLanguage(lang == "jp" ? Language::Jp : Language::En);
    SettingManager& settings = SettingManager::Instance();
    // A store that does not exist reads as a new player's: every figure 0.
    MemoryKeyValueStore empty;
    std::error_code ec;
    std::unique_ptr<SqliteKeyValueStore> storeFile;
    if (std::filesystem::exists(file, ec)) {
        storeFile = std::make_unique<SqliteKeyValueStore>(file);
        settings.Attach(*storeFile);
    } else {
        settings.Attach(empty);
    }
    int status = EXIT_OK;
    try {
        const ParentReport r =
            ParentReport::Build(CourseListTable::Shared(), settings, MonsterManager::Instance(), today);
        std::fputs(r.ToText().c_str(), stdout);
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: report: %s\n", e.what());
        status = EXIT_FAILURE_FOUND;
    }
    settings.Detach();
    return status;
}

const CommandRegistration reg("report", "report [--store FILE] [--lang en|jp] [--date YYYY-MM-DD]", report);

}  // namespace
}  // namespace hm::cli
