#pragma once
#include <filesystem>
#include <string>

namespace hm {

struct LocalDateTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// What the game asks of the device. Implemented by platform/.
class Device {
public:
    virtual ~Device() = default;
    virtual int ScreenWidthPixels() const = 0;
    virtual int ScreenHeightPixels() const = 0;
    virtual float Dpi() const = 0;
    // "JAPANESE" or "ENGLISH".
    virtual std::string SystemLanguage() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual LocalDateTime Now() const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual std::filesystem::path TempFolder() const = 0;
};

}  // namespace hm
