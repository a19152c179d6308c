#pragma once
// Sharing in a browser: the picture is written into the module's memory file system, then offered
// to the browser's share sheet where it takes files (phones, tablets), else saved as a download.
#include <functional>
#include <map>

#include "engine/platform/ShareService.h"

namespace hm {

class WebGlRenderBackend;

class WebShare final : public ShareService {
public:
    using Done = std::function<void(const std::string& result, const std::string& target)>;

    explicit WebShare(WebGlRenderBackend& backend) : backend(backend) {}
    ~WebShare() override;

    bool ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) override;
    std::filesystem::path CacheFolder() override;
    bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width, int height,
                  std::string& error) override;
    void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
               Done done) override;

    // The page's answer to share `id` (from the script).
    static void Answer(int id, const std::string& result, const std::string& target);

private:
    WebGlRenderBackend& backend;
};

}  // namespace hm
