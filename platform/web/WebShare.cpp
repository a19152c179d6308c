#include "platform/web/WebShare.h"

#include <emscripten.h>

#include <system_error>

#include "platform/headless/PngFile.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebGlRenderBackend.h"

namespace hm {
namespace {

// Shares waiting for the page's answer, by id. A share outlives nothing: the page answers each
// once, and what is still waiting when the service goes is dropped unanswered.
std::map<int, WebShare::Done>& waiting() {
    static std::map<int, WebShare::Done> shares;
    return shares;
}
int nextId = 1;

}  // namespace

WebShare::~WebShare() {
    waiting().clear();
}

bool WebShare::ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) {
    // The canvas keeps no frame once the browser has shown it: the last list is drawn again.
    return backend.RedrawAndReadPixelsRGB(rgb, width, height);
}

std::filesystem::path WebShare::CacheFolder() {
    std::error_code ec;
    std::filesystem::create_directories("/tmp/hatchmath/share", ec);
    if (ec) return {};
    return "/tmp/hatchmath/share";
}

bool WebShare::WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width,
                        int height, std::string& error) {
    return PngFile::WriteRgb(file, rgb, width, height, error);
}

void WebShare::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                     Done done) {
    const int id = nextId++;
    waiting()[id] = std::move(done);
    hm_share_file(id, file.c_str(), subject.c_str(), text.c_str());
}

void WebShare::Answer(int id, const std::string& result, const std::string& target) {
    auto it = waiting().find(id);
    if (it == waiting().end()) return;
    Done done = std::move(it->second);
    waiting().erase(it);
    if (done) done(result, target);
}

}  // namespace hm

extern "C" EMSCRIPTEN_KEEPALIVE void hm_web_share_done(int id, const char* result, const char* target) {
    hm::WebShare::Answer(id, result ? result : "", target ? target : "");
}
