#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "core/Log.h"

namespace hm {

SdlAudioOutput::~SdlAudioOutput() {
    Stop();
}

void SdlAudioOutput::callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (self->pull)
        self->pull(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<size_t>(bytes));
}

void SdlAudioOutput::Start(PullFn fn) {
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio, the game plays silent: ") + SDL_GetError());
        return;
    }
    audioStarted = true;
    pull = std::move(fn);  // set before the device exists, so the audio thread never sees it change
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DEVICE_FRAMES;
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts when the device runs at another rate or format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Info(std::string("No audio device, the game plays silent: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudioOutput::Stop() {
    if (device != 0) SDL_CloseAudioDevice(device);  // waits for a callback in progress
    device = 0;
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
    pull = nullptr;
}

}  // namespace hm
