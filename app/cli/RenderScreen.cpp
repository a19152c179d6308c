// `hatchmath-cli render --screen NAME --lang en|jp --out FILE`: the shell run headless to a settled
// frame of one screen, drawn by the same backend the game uses. Nothing is read from or written to
// the player's store: the shell runs without one.
#include <cmath>
#include <cstdio>
#include <map>

#include "RenderTargets.h"
#include "ScreenRegistry.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessRenderer.h"
#include "progress/SettingManager.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/OpeningShade.h"
#include "shell/menu/Shell.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm::cli {
namespace {

// Created on the first call, because screens register during static initialisation, when a plain
// global map might not be built yet.
std::map<std::string, ScreenSetup>& screens() {
    static std::map<std::string, ScreenSetup> s;
    return s;
}

// Past the curtain, then long enough for any screen's transitions (0.25 s) to end.
constexpr double CURTAIN_SECONDS = OpeningShade::HOLD_SECONDS + OpeningShade::LIFT_SECONDS + 0.1;
// Run after the setup function, so a panel it opened or a tap it queued has 60 ticks to play out
// before the picture is taken.
constexpr double SETTLE_SECONDS = 1.0;

// The order matters: languages and settings are put in place before the shell is built, the
// curtain is played out before the screen's setup acts on the shell, and the settling time follows
// before the one draw.
int renderScreen(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"screen", "lang", "out", "width", "height", "grade", "course"});
        !unknown.empty())
        return BadArguments("render: unknown option --" + unknown.front());
    const std::string name = p.ValueOr("screen", "");
    const ScreenSetup* setup = FindScreen(name);
    if (!setup) {
        std::string known;
        for (const std::string& n : ScreenNames()) known += " " + n;
        return BadArguments("render: unknown screen \"" + name + "\"; screens:" + known);
    }
    const std::string lang = p.ValueOr("lang", "en");
    if (lang != "en" && lang != "jp") return BadArguments("render: --lang takes en or jp");
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");
    int width = 1080, height = 1920;
    if (p.Has("width") && !ParsePositiveInt(p.ValueOr("width", ""), width))
        return BadArguments("render: bad --width");
    if (p.Has("height") && !ParsePositiveInt(p.ValueOr("height", ""), height))
        return BadArguments("render: bad --height");
    if (width > 8192 || height > 8192) return BadArguments("render: at most 8192 pixels a side");
    // A course of 0 means that --course was not given; the numbers a caller can pass start at 1.
    int grade = 1, course = 0;
    if (p.Has("grade") && (!ParsePositiveInt(p.ValueOr("grade", ""), grade) || grade > 7))
        return BadArguments("render: --grade takes 1 … 7");
    if (p.Has("course") && !ParsePositiveInt(p.ValueOr("course", ""), course))
        return BadArguments("render: --course takes 1 …");

    auto renderer = HeadlessRenderer::Create(width, height);
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    const Language language = lang == "jp" ? Language::Jp : Language::En;
    // The two string managers are shared instances and each holds its own language, so both are
    // set, and before any view asks them for text.
    MenuStringManager::Instance().SetMenuLanguage(language);
    MonsterNameManager::Instance().SetMonsterNameLanguage(language);

    HeadlessDevice device;
    device.Width = width;
    device.Height = height;
    device.Language = lang == "jp" ? "JAPANESE" : "ENGLISH";
    // A fixed clock keeps anything that depends on the date or hour the same from one run to the
    // next.
    device.FixedNow = LocalDateTime{2026, 4, 8, 9, 0, 0};
    Engine engine(width, height);
    engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    const float dt = 1.0f / 60.0f;
    // Turns seconds into whole ticks of 1/60 s, so 1.0 s is 60 ticks however fast the machine is.
    auto run = [&](double seconds) {
        for (long i = 0, n = std::lround(seconds / dt); i < n; ++i) engine.Tick(dt);
    };
    // Declared outside the try block so that what the setup returns is still alive when the frame
    // is drawn, and after engine so that it is released first.
    std::shared_ptr<void> keep;
    // The settings the screens show come from a store in memory: first-run values in that language.
    MemoryKeyValueStore store;
    try {
        // The manager is a shared instance but the store is a local of this function, so every way
        // out after this point detaches it again.
        SettingManager::Instance().Create(store, device.Language);
        Shell& shell = engine.Root().AddChild<Shell>(device, nullptr);
        run(CURTAIN_SECONDS);
        ScreenContext context{engine, shell, device, grade, course};
        keep = (*setup)(context);
        run(SETTLE_SECONDS);
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: render: %s\n", e.what());
        // The early return skips the Detach further down, so it is done here as well.
        SettingManager::Instance().Detach();
        return EXIT_FAILURE_FOUND;
    }
    // Drawn while the settings are still attached; they are let go only once the frame is done.
    renderer->Backend().Draw(engine.GetRenderList());
    SettingManager::Instance().Detach();
    if (!renderer->SavePng(*out)) return EXIT_FAILURE_FOUND;
    Log::Info("render: screen " + name + " (" + lang + ") -> " + *out);
    return EXIT_OK;
}

const RenderTargetRegistration target("screen",
                                      "--screen NAME --out FILE [--lang en|jp] [--width W --height H] "
                                      "[--grade G] [--course I]",
                                      renderScreen);

// The main menu is what the shell shows once the curtain is gone, so there is nothing to open or
// keep.
const ScreenRegistration mainScreen("main", [](ScreenContext&) -> std::shared_ptr<void> { return nullptr; });

const ScreenRegistration settingsScreen("settings", [](ScreenContext&) -> std::shared_ptr<void> {
    // The panel is reached through a handle that gives null when there is no such panel, in which
    // case nothing is opened.
    if (Panel* panel = PanelManager::Instance().SettingPanel.Get()) panel->Appear();
    return nullptr;
});

const ScreenRegistration settingsListScreen("settings-list", [](ScreenContext& c) -> std::shared_ptr<void> {
    // The volume row's list, opened by a tap once the panel is up.
    Panel* panel = PanelManager::Instance().SettingPanel.Get();
    if (!panel) return nullptr;
    panel->Appear();
    // 30 ticks are 0.5 s, twice the 0.25 s transition, so the row has reached its final place
    // before its bounds are read for the tap.
    for (int i = 0; i < 30; ++i) c.engine.Tick(1.0f / 60.0f);
    if (View* row = panel->FindDescendant("VOLUME")) {
        const Vec2 at = row->CanvasBounds().Center();
        // Down and up are pushed with a tick between them, so the engine sees a press and a
        // release in separate frames. The release is taken up by the first tick of the settling
        // time.
        c.engine.PushInput(InputEvent::Down(at));
        c.engine.Tick(1.0f / 60.0f);
        c.engine.PushInput(InputEvent::Up(at));
    }
    return nullptr;
});

const ScreenRegistration confirmScreen("confirm", [](ScreenContext&) -> std::shared_ptr<void> {
    // The leave-app question: the back request on the main menu.
    PanelManager::Instance().GoBack(false);
    return nullptr;
});

// Calls the button's click handler directly instead of sending a tap, so it does not depend on
// where the button lies at the chosen width and height.
const ScreenRegistration moreScreen("more", [](ScreenContext& context) -> std::shared_ptr<void> {
    context.shell.GetMainPanel().OtherAppButton().OnClickedHandler();
    return nullptr;
});

}  // namespace

// As the map is keyed by name, a second registration under the same name takes the place of the
// first.
ScreenRegistration::ScreenRegistration(const char* name, ScreenSetup setup) {
    screens()[name] = std::move(setup);
}

// Gives null for a name nobody registered, which renderScreen turns into an error listing the
// known names.
const ScreenSetup* FindScreen(const std::string& name) {
    auto it = screens().find(name);
    return it == screens().end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const auto& [n, s] : screens()) names.push_back(n);
    return names;
}

}  // namespace hm::cli
