/*
 * Runs a real SDL window and an Engine side by side and checks what passes between them. Each test
 * changes one side, by resizing, pushing SDL events or moving the focus, then calls PollEvents and
 * reads the effect on the other. Nothing crosses before that call, and its false return is the
 * sign that the loop should end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/TextEntry.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace hm {
namespace {

// The window's loop glue on SDL's offscreen driver: sizes reach the engine, input is delivered,
// text input follows the focus, and quitting ends the loop.
class WindowLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already named in the environment. The variable has to
        // be set before SDL starts its video, so it comes ahead of Create.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = SdlWindow::Create("test");
        ASSERT_NE(window, nullptr);
    }
    std::unique_ptr<SdlWindow> window;
    Engine engine{10, 10};
};

TEST_F(WindowLoop, SizesFollowTheWindowAndFramesReachIt) {
    EXPECT_TRUE(window->PollEvents(engine));
    EXPECT_EQ(engine.TargetWidth(), SdlWindow::DEFAULT_WIDTH);
    EXPECT_EQ(engine.TargetHeight(), SdlWindow::DEFAULT_HEIGHT);
    SDL_SetWindowSize(window->NativeWindow(), 600, 800);
    EXPECT_TRUE(window->PollEvents(engine));
    EXPECT_EQ(engine.TargetWidth(), 600);
    EXPECT_EQ(engine.TargetHeight(), 800);

    engine.Tick(0.016f);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(window->DrawAndCapture(engine, rgb, w, h));
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 800);
    EXPECT_EQ(rgb[0], engine.GetRenderList().ClearR);
    // After the swap the window's back buffer holds nothing: a later read (sharing) draws again.
    window->DrawAndPresent(engine);
    // Wiped so that the colour checked below comes from this read and not from the capture above.
    rgb.assign(rgb.size(), 0);
    ASSERT_TRUE(window->Backend().ReadPixelsRGB(rgb, w, h));
    EXPECT_EQ(rgb[0], engine.GetRenderList().ClearR);

    // Quit only runs the callback given here. The request shows as the false return of the next
    // PollEvents.
    SdlDevice device(window->NativeWindow(), [this] { window->RequestQuit(); });
    EXPECT_EQ(device.ScreenWidthPixels(), 600);
    EXPECT_EQ(device.ScreenHeightPixels(), 800);
    EXPECT_GT(device.Dpi(), 0.0f);
    device.Quit();
    EXPECT_FALSE(window->PollEvents(engine));
}

TEST_F(WindowLoop, InputIsDeliveredAndQuitEventEndsTheLoop) {
    window->PollEvents(engine);
    int backs = 0;
    engine.OnBack.Connect([&] { ++backs; });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    EXPECT_TRUE(window->PollEvents(engine));
    engine.Tick(0.016f);
    EXPECT_EQ(backs, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PollEvents(engine));
}

TEST_F(WindowLoop, TextInputIsOnOnlyWhileAnEntryHasTheFocus) {
    window->PollEvents(engine);
    EXPECT_FALSE(SDL_IsTextInputActive());
    auto& entry = engine.Root().AddChild<TextEntry>();
    engine.SetFocus(&entry);
    ASSERT_TRUE(engine.WantsTextInput());
    window->PollEvents(engine);
    EXPECT_TRUE(SDL_IsTextInputActive());
    engine.SetFocus(nullptr);
    window->PollEvents(engine);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// Hidden, minimised or sent to the background is one state for the game, reported once per change.
TEST_F(WindowLoop, GoingOutOfSightAndBackIsReportedOncePerChange) {
    // Takes in what the window's creation queued before the callback is set, so the list holds
    // only reports of the events pushed below.
    window->PollEvents(engine);
    std::vector<bool> reported;
    window->OnBackgroundChanged = [&](bool hidden) { reported.push_back(hidden); };
    auto push = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
    push(SDL_APP_DIDENTERBACKGROUND, 0);
    push(SDL_APP_DIDENTERFOREGROUND, 0);
    EXPECT_TRUE(window->PollEvents(engine));
    // Seven events give four reports: MINIMIZED and HIDDEN share one true, FOCUS_LOST adds none,
    // RESTORED and SHOWN share one false, and the background pair adds true and false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace hm
