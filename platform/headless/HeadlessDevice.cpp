/*
 * Answers for the clock and the temp folder, taking the caller's preset value first and the
 * system's otherwise.
 */
#include "platform/headless/HeadlessDevice.h"

#include <ctime>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {

LocalDateTime HeadlessDevice::Now() const {
    if (FixedNow) return *FixedNow;
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::filesystem::path HeadlessDevice::TempFolder() const {
    const std::filesystem::path folder = Temp.empty() ? UserFolders::Temp() : Temp;
    std::string error;
    if (!UserFolders::EnsurePrivate(folder, error)) Log::Error("No temp folder: " + error);
    return folder;
}

}  // namespace hm
