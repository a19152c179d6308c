#pragma once
// The game as the page runs it: the same screens as the desktop window, on the web platform. One
// object for the page's whole life; the browser's frame callback ticks it.
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "monsters/cards/CardRecordStores.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebGlRenderBackend.h"
#include "platform/web/WebKeyValueStore.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/courses/SettingCourseSelectStore.h"
#include "shell/menu/SettingStartupRecords.h"

namespace hm {

class PlayPanelSlot;

struct WebRunOptions {
    uint64_t Seed = 0;
    int ForcedPlayTime = 0;  // seconds every play lasts (tests); 0: the course's own
};

class WebGame final {
public:
    // Throws DataError when the shipped data is broken, as the desktop start does.
    WebGame(std::unique_ptr<WebGlRenderBackend> gl, const WebRunOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One browser frame: input, tick, draw, audio. `nowMs` is the page's clock.
    void Frame(double nowMs);
    bool Stopped() const { return stopped; }

    Engine& GetEngine() { return engine; }
    PlayPanelSlot& Play() { return *play; }
    WebGlRenderBackend& Backend() { return *gl; }
    // Milliseconds each of the last frames took on the main thread (tick and draw), in no order.
    const std::vector<float>& FrameMilliseconds() const { return frameMs; }
    static constexpr size_t FRAME_HISTORY = 600;

private:
    std::unique_ptr<WebGlRenderBackend> gl;
    WebDevice device;
    WebKeyValueStore settingsStore;
    // Attaches the settings to the store before anything below may read them, detaches after.
    struct SettingsAttachment {
        SettingsAttachment(KeyValueStore& store, const std::string& systemLanguage);
        ~SettingsAttachment();
    } settingsAttachment;
    SettingStartupRecords startupRecords;
    Engine engine;
    SoundBank bank;
    Mixer mixer;
    WebAudioOutput audio;
    Random random;
    SettingPlayRecordStore playStore;
    SettingCourseSelectStore courseStore;
    SettingCardRecordStore cardStore;
    PlayPanelSlot* play = nullptr;
    double lastMs = -1;
    bool stopped = false;
    std::vector<float> frameMs;
    size_t frameCursor = 0;
};

}  // namespace hm
