#pragma once
// The game as the page runs it: the same screens, wired by the same code, as the desktop window,
// on the web platform. One object for the page's whole life; the page's loop calls Frame while
// anything moves and sleeps between the frames that are not needed, as the desktop loop does.
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameWiring.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/JobRunner.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/UsageLog.h"
#include "monsters/cards/CardRecordStores.h"
#include "platform/services/ProjectPageReview.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebGlRenderBackend.h"
#include "platform/web/WebKeyValueStore.h"
#include "platform/web/WebShare.h"
#include "platform/web/WebUsageLog.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/courses/SettingCourseSelectStore.h"
#include "services/GameServices.h"
#include "shell/menu/SettingStartupRecords.h"

namespace hm {

class PlayPanelSlot;

struct WebRunOptions {
    uint64_t Seed = 0;
    int ForcedPlayTime = 0;  // seconds every play lasts (tests); 0: the course's own
};

class WebGame final {
public:
    // The page's loop wakes at least this often while sound plays, to keep the audio queue fed.
    static constexpr double AUDIO_WAKE_SECONDS = 0.1;
    // Seconds of a turn the sound bank's renders may take (at least one render a frame).
    static constexpr double JOB_BUDGET_SECONDS = 0.004;

    // Throws DataError when the shipped data is broken, as the desktop start does.
    WebGame(std::unique_ptr<WebGlRenderBackend> gl, const WebRunOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One turn of the page's loop at `nowMs` (the page's clock): input, tick, a draw when the
    // picture changed, audio, the bank's renders. Returns the seconds until the next turn is
    // needed: 0 for the next animation frame, infinity when only an event can change anything.
    double Frame(double nowMs);
    // The loop slept and something happened (input, a resize, the context came back).
    void Wake() { woken = true; }
    bool Stopped() const { return stopped; }

    Engine& GetEngine() { return engine; }
    PlayPanelSlot& Play() { return *play; }
    WebGlRenderBackend& Backend() { return *gl; }
    // Milliseconds each of the last frames took on the main thread (tick and draw), in no order.
    const std::vector<float>& FrameMilliseconds() const { return frameMs; }
    uint64_t DrawnFrames() const { return drawnFrames; }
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
    // Installed before the first view starts: the game-start event is the shell's first.
    WebUsageLog usageLog;
    ScopedUsageLog usageLogInstalled{usageLog};
    Engine engine;
    FrameJobQueue* jobs = nullptr;  // the bank's, run between frames: the page has no threads
    SoundBank bank;
    Mixer mixer;
    WebAudioOutput audio;
    Random random;
    SettingPlayRecordStore playStore;
    SettingCourseSelectStore courseStore;
    SettingCardRecordStore cardStore;
    ProjectPageReview review;
    WebShare share;
    std::unique_ptr<GameServices> services;
    PlayPanelSlot* play = nullptr;

    double lastMs = -1;
    bool awake = true;  // false: the last turn settled and the loop slept
    bool woken = false;
    bool drawnOnce = false;
    bool warmedUp = false;
    uint64_t shownFingerprint = 0;
    int shownWidth = 0, shownHeight = 0;
    uint64_t drawnFrames = 0;
    bool stopped = false;
    std::vector<float> frameMs;
    size_t frameCursor = 0;
};

}  // namespace hm
