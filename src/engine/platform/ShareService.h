#pragma once
// What sharing an image needs from the platform: the last drawn frame, a PNG written into the
// game's cache folder, and the hand-over of that file to wherever the platform shares it (a
// desktop keeps it in the user's pictures; a browser offers its share sheet or a download). The
// hand-over answers once with a result text and the chosen target.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hm {

class ShareService {
public:
    virtual ~ShareService() = default;
    // The last drawn frame as RGB8 rows, top row first.
    virtual bool ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) = 0;
    // The folder shared files are written to (created when missing); empty when there is none.
    virtual std::filesystem::path CacheFolder() = 0;
    virtual bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width,
                          int height, std::string& error) = 0;
    virtual void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                       std::function<void(const std::string& result, const std::string& target)> done) = 0;
};

}  // namespace hm
