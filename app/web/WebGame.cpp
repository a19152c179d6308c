#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>

#include "app/game/PlayPanelSlot.h"
#include "monsters/MonsterManager.h"
#include "monsters/cards/CardViewerPanel.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebPage.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectPanel.h"
#include "shell/PanelManager.h"
#include "shell/SoundEffectManager.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/Shell.h"

namespace hm {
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
      random(options.Seed ? options.Seed : static_cast<uint64_t>(emscripten_get_now() * 1000.0)) {
    if (options.ForcedPlayTime > 0) {
        ParamTable::Instance().IsForceChangePlayTime = true;
        ParamTable::Instance().ForcedPlayTime = options.ForcedPlayTime;
    }
    WebPage::Instance().SyncSize(engine);
    audio.Start([this](float* out, int frames) { mixer.Pull(out, frames); });
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);

    // The same screens, wired the same way, as the desktop window's.
    MonsterManager::Instance();
    Shell& shell = engine.Root().AddChild<Shell>(device, &startupRecords);
    CourseSelectPanel& courses = shell.AddChild<CourseSelectPanel>(CourseListTable::Shared(), courseStore);
    PanelManager::Instance().CourseSelectPanel = &courses;
    CardViewerPanel& cards = shell.AddChild<CardViewerPanel>(CourseListTable::Shared(), cardStore);
    PanelManager::Instance().CardViewerPanel = &cards;
    play = &shell.AddChild<PlayPanelSlot>(random, playStore, &courses);
    PanelManager::Instance().QuestionPanel = play;
    courses.AttachPlayPanel(play->Play());
    courses.DeferNextCourseUntilPlayPanelGone = true;
    play->OnHidden = [&courses] { courses.OnPlayPanelGone(); };
    PlayPanelSlot* slot = play;
    courses.PlayCourse = [slot](const CourseParam& course) {
        BgmManager::Instance().StopBgm();
        slot->StartCourse(course);
    };
    courses.PlayMenuMusic = [] { BgmManager::Instance().PlayBgm(Bgm::Menu); };
    courses.IncrementDialogCounter = [] {
        SettingManager::Instance().IncrementCourseClearedDialogOpenedCounter();
    };
    SettingManager::Instance().SetCourseListSource([](Grade grade) {
        const std::vector<CourseEntry>* list = CourseListTable::Shared().GetCourseList(grade);
        return list ? *list : std::vector<CourseEntry>{};
    });
    shell.GetMainPanel().GradeOpener = [&courses](Grade grade) { courses.OpenGrade(grade); };
    engine.OnBack.Connect([] { PanelManager::Instance().GoBack(false); });
    SettingManager::Instance().Start();
    frameMs.reserve(FRAME_HISTORY);
}

WebGame::~WebGame() {
    audio.Stop();
    SoundEffectManager::Instance().SetOutput(nullptr, nullptr);
    BgmManager::Instance().SetOutput(nullptr, nullptr);
}

void WebGame::Frame(double nowMs) {
    if (stopped) return;
    const double started = emscripten_get_now();
    // The first frame, and the first after the tab was hidden, count as no time passing beyond the cap.
    const double dt =
        lastMs < 0 ? 0.0 : std::min((nowMs - lastMs) / 1000.0, static_cast<double>(Engine::MAX_DT));
    lastMs = nowMs;
    WebPage& page = WebPage::Instance();
    page.SyncSize(engine);
    page.DeliverInput(engine);
    engine.Tick(static_cast<float>(std::max(0.0, dt)));
    gl->Draw(engine.GetRenderList());
    if (engine.FrameCount() == 1) hm_performance_mark("hatchmath-first-frame");
    audio.Pump();
    const auto spent = static_cast<float>(emscripten_get_now() - started);
    if (frameMs.size() < FRAME_HISTORY) {
        frameMs.push_back(spent);
    } else {
        frameMs[frameCursor] = spent;
        frameCursor = (frameCursor + 1) % FRAME_HISTORY;
    }
    if (stopped) hm_page_quit();
}

}  // namespace hm
