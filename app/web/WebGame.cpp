#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>

#include "app/game/PlayPanelSlot.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebPage.h"
#include "progress/BuildParams.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

std::unique_ptr<JobRunner> frameJobs(FrameJobQueue*& keep) {
    auto queue = std::make_unique<FrameJobQueue>();
    keep = queue.get();
    return queue;
}

}  // namespace

WebGame::SettingsAttachment::SettingsAttachment(KeyValueStore& store, const std::string& systemLanguage) {
    SettingManager::Instance().Create(store, systemLanguage);
}

WebGame::SettingsAttachment::~SettingsAttachment() {
    SettingManager::Instance().Detach();
}

WebGame::WebGame(std::unique_ptr<WebGlRenderBackend> backend, const WebRunOptions& options)
    : gl(std::move(backend)),
      device([this] { stopped = true; }),
      settingsAttachment(settingsStore, device.SystemLanguage()),
      bank(SoundBank::DEFAULT_SEED, frameJobs(jobs)),
      random(options.Seed ? options.Seed : static_cast<uint64_t>(emscripten_get_now() * 1000.0)),
      review(device, build::REVIEW_PAGE_URL),
      share(*gl) {
    if (options.ForcedPlayTime > 0) {
        ParamTable::Instance().IsForceChangePlayTime = true;
        ParamTable::Instance().ForcedPlayTime = options.ForcedPlayTime;
    }
    playStore.Today = [this] { return device.Now(); };
    WebPage::Instance().SyncSize(engine);
    audio.Start([this](float* out, int frames) { mixer.Pull(out, frames); });
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);

    // Reminders have no browser form: the settings panel's row stays as the shell leaves it.
    GameScreens screens =
        WireGame(engine, {.Dev = device, .Usage = usageLog, .Review = review, .Share = &share},
                 {.Plays = playStore, .Courses = courseStore, .Cards = cardStore}, random, &startupRecords);
    play = &screens.Play;
    services = std::move(screens.Services);
    SettingManager::Instance().Start();
    frameMs.reserve(FRAME_HISTORY);
}

WebGame::~WebGame() {
    audio.Stop();
    SoundEffectManager::Instance().SetOutput(nullptr, nullptr);
    BgmManager::Instance().SetOutput(nullptr, nullptr);
}

double WebGame::Frame(double nowMs) {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    if (stopped) return NEVER;
    const double started = emscripten_get_now();
    WebPage& page = WebPage::Instance();
    const double elapsed = lastMs < 0 ? 0.0 : std::max(0.0, (nowMs - lastMs) / 1000.0);
    double dt = std::min(elapsed, static_cast<double>(Engine::MAX_DT));
    if (!awake) {
        // Back from sleep. Woken only to feed the audio, with nothing due: no tick, no draw.
        const bool due = woken || page.PendingCount() > 0 || elapsed >= engine.NextFrameDelay();
        if (!due) {
            audio.Pump();
            return std::min(engine.NextFrameDelay() - elapsed, AUDIO_WAKE_SECONDS);
        }
        // What woke it starts as on any frame (one refresh of motion); the time slept only counts
        // down the delayed calls.
        dt = std::min(elapsed, 1.0 / 60.0);
        engine.AdvanceIdle(elapsed - dt);
        awake = true;
    }
    woken = false;
    lastMs = nowMs;
    page.SyncSize(engine);
    page.DeliverInput(engine);
    engine.Tick(static_cast<float>(dt));

    if (!gl->KeepsDrawings()) engine.SetDrawingCacheEnabled(false);
    const uint64_t fingerprint = engine.GetRenderList().Fingerprint();
    // A resized canvas is blank, and a lost context drew nothing: both need the picture again.
    const bool redraw = !drawnOnce || !gl->Drawn() || fingerprint != shownFingerprint ||
                        engine.TargetWidth() != shownWidth || engine.TargetHeight() != shownHeight;
    if (redraw) {
        gl->Draw(engine.GetRenderList());
        shownFingerprint = fingerprint;
        shownWidth = engine.TargetWidth();
        shownHeight = engine.TargetHeight();
        ++drawnFrames;
        if (!drawnOnce) hm_performance_mark("hatchmath-first-frame");
        drawnOnce = true;
    }
    audio.Pump();
    // After the first frame is on screen: every effect is rendered before a tap asks for it.
    if (drawnOnce && !warmedUp) {
        warmedUp = true;
        bank.WarmUp();
    }
    const double jobsStarted = emscripten_get_now();
    jobs->RunFor(JOB_BUDGET_SECONDS, [jobsStarted] { return (emscripten_get_now() - jobsStarted) / 1000.0; });

    const auto spent = static_cast<float>(emscripten_get_now() - started);
    if (frameMs.size() < FRAME_HISTORY) {
        frameMs.push_back(spent);
    } else {
        frameMs[frameCursor] = spent;
        frameCursor = (frameCursor + 1) % FRAME_HISTORY;
    }
    if (stopped) {
        hm_page_quit();
        return NEVER;
    }
    // A changed picture gets one more frame to show that it has settled; a lost context waits for
    // its return, which wakes the loop.
    awake = (redraw && gl->Drawn()) || engine.NextFrameDelay() <= 0.0 || !jobs->Empty() ||
            page.PendingCount() > 0;
    if (awake) return 0.0;
    double wait = engine.NextFrameDelay();
    if (mixer.IsMusicPlaying() || mixer.ActiveEffectCount() > 0) wait = std::min(wait, AUDIO_WAKE_SECONDS);
    return wait;
}

}  // namespace hm
