// The yardstick for the game's start-up, memory and frame loop: a bare SDL2 window on the same
// renderer the game asks for (the window, renderer flags and size of SdlWindow), doing nothing but
// clear and present. Measured beside the game in the same run, it says what the window system and
// the GL driver cost by themselves, so the game's figures can be given as ratios.
//
//   hatchmath-bare-window [--mode direct|target|still] [--quit-after SECONDS]
//
//   direct  every frame cleared and presented straight to the window at 60 frames a second
//   target  every frame drawn into a full-size texture and copied to the window
//   still   the first frame presented, then asleep on the event queue
//
// At the end one JSON line: the first frame (from main's start to the first present returning, as
// the game logs its own), frames, CPU seconds of the whole process and resident memory.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    std::string mode = "direct";
    double quitAfter = 5.0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mode" && i + 1 < argc) {
            mode = argv[++i];
        } else if (a == "--quit-after" && i + 1 < argc) {
            quitAfter = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: hatchmath-bare-window [--mode direct|target|still] [--quit-after S]\n");
            return 2;
        }
    }
    if (mode != "direct" && mode != "target" && mode != "still") {
        std::fprintf(stderr, "hatchmath-bare-window: unknown mode %s\n", mode.c_str());
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "hatchmath-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Texture* frame = mode == "target" ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                              SDL_TEXTUREACCESS_TARGET, width, height)
                                          : nullptr;
    auto draw = [&](int n) {
        if (frame) SDL_SetRenderTarget(renderer, frame);
        // The game's paper colour, pulsing a little so no driver can skip a frame as unchanged.
        SDL_SetRenderDrawColor(renderer, 255, static_cast<Uint8>(246 - (n & 7)), 229, 255);
        SDL_RenderClear(renderer);
        if (frame) {
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        }
    };

    draw(0);
    SDL_RenderPresent(renderer);  // as the game's first frame: the swap, no read-back
    const double firstFrame = since(start);

    const double interval = 1.0 / 60.0;
    int frames = 1;
    Clock::time_point next = Clock::now();
    bool quit = false;
    while (!quit && since(start) < quitAfter) {
        SDL_Event e;
        if (mode == "still") {
            const int ms = static_cast<int>((quitAfter - since(start)) * 1000.0) + 1;
            if (SDL_WaitEventTimeout(&e, ms) && e.type == SDL_QUIT) quit = true;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) quit = true;
            continue;
        }
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        draw(frames++);
        SDL_RenderPresent(renderer);
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        if (next > Clock::now())
            std::this_thread::sleep_until(next);
        else
            next = Clock::now();
    }
    std::printf(
        "{\"mode\":\"%s\",\"first_frame_ms\":%.1f,\"frames\":%d,\"seconds\":%.3f,\"cpu_s\":%.3f,\"rss_mib\":%"
        ".1f}\n",
        mode.c_str(), firstFrame * 1000.0, frames, since(start), cpuSeconds(), residentMiB());
    if (frame) SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
