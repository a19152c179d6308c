#pragma once
// Sharing on a desktop: the image is written to $XDG_CACHE_HOME/hatchmath/ (~/.cache/hatchmath/),
// then kept where the user finds it, a copy with the date and time in its name in their pictures
// folder (XDG_PICTURES_DIR, as the environment or xdg-user-dir gives it, else ~/Pictures), and
// that folder is opened in the file manager.
#include <functional>

#include "engine/platform/ShareService.h"

namespace hm {

class RenderBackend;

class DesktopShare final : public ShareService {
public:
    // `opener` shows a folder to the user (xdg-open by default); tests give their own.
    explicit DesktopShare(RenderBackend* backend,
                          std::function<bool(const std::filesystem::path&)> opener = {});

    bool ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) override;
    std::filesystem::path CacheFolder() override;
    bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width, int height,
                  std::string& error) override;
    void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
               std::function<void(const std::string& result, const std::string& target)> done) override;

    static std::filesystem::path PicturesFolder();
    // Starts xdg-open on the path without a shell; false when it could not be started.
    static bool OpenWithDesktop(const std::filesystem::path& path);

private:
    RenderBackend* backend;
    std::function<bool(const std::filesystem::path&)> opener;
};

}  // namespace hm
