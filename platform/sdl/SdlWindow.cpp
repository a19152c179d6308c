#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "core/Log.h"
#include "engine/Engine.h"

namespace hm {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height) {
    // Touch and mouse are told apart by the translator; SDL's copies of one as the other are off.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    self->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!self->window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                              SDL_RENDERER_TARGETTEXTURE);
    if (!self->renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); using SDL's software renderer, whose edges are not anti-aliased");
        self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!self->renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;  // the destructor gives back the window
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(self->renderer, &info);
    self->rendererName = info.name ? info.name : "";
    self->backend = std::make_unique<SdlRenderBackend>(self->renderer);
    SDL_StopTextInput();  // on only while a text entry has the focus
    return self;
}

SdlWindow::~SdlWindow() {
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlWindow::GetDrawableSize(int& width, int& height) const {
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) SDL_GL_GetDrawableSize(window, &width, &height);
}

void SdlWindow::updateSizes(Engine& engine) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    GetDrawableSize(dw, dh);
    input.SetSizes(ww, wh, dw, dh);
    if (dw > 0 && dh > 0 && (dw != engine.TargetWidth() || dh != engine.TargetHeight())) engine.SetTargetSize(dw, dh);
}

bool SdlWindow::PollEvents(Engine& engine) {
    updateSizes(engine);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) quitRequested = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes(engine);
        pending.clear();
        input.Translate(e, engine, pending);
        for (const InputEvent& ev : pending) engine.PushInput(ev);
    }
    const bool wantsText = engine.WantsTextInput();
    if (wantsText != textInputOn) {
        if (wantsText) SDL_StartTextInput(); else SDL_StopTextInput();
        textInputOn = wantsText;
    }
    return !quitRequested;
}

void SdlWindow::DrawAndPresent(const Engine& engine) {
    backend->Draw(engine.GetRenderList());
    backend->Present();
}

}  // namespace hm
