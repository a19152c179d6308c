#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "core/Log.h"

namespace hm {

SdlAudioOutput::SdlAudioOutput() = default;

SdlAudioOutput::~SdlAudioOutput() { Stop(); }

void SdlAudioOutput::Start(PullFn fn) {
    Stop();
    pull = std::move(fn);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio, the game plays silent: ") + SDL_GetError());
        return;
    }
    audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DEVICE_FRAMES;
    want.callback = nullptr;  // queued from the main loop
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device differs
    if (device == 0) {
        Log::Info(std::string("No audio device, the game plays silent: ") + SDL_GetError());
        return;
    }
    Pump();
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudioOutput::Pump() {
    if (device == 0 || !pull) return;
    constexpr int bytesPerFrame = 2 * static_cast<int>(sizeof(float));
    const int queuedFrames = static_cast<int>(SDL_GetQueuedAudioSize(device)) / bytesPerFrame;
    const int targetFrames = static_cast<int>(QUEUE_AHEAD_SECONDS * SAMPLE_RATE);
    if (queuedFrames >= targetFrames) return;
    const int frames = targetFrames - queuedFrames;
    scratch.assign(static_cast<size_t>(frames) * 2, 0.0f);
    pull(scratch.data(), frames);
    SDL_QueueAudio(device, scratch.data(), static_cast<uint32_t>(frames * bytesPerFrame));
}

void SdlAudioOutput::Stop() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
    pull = nullptr;
}

}  // namespace hm
