/*
 * Steps a game, or a plain frame function, through time counted in whole frames. Each engine frame
 * first receives the inputs that are due, then updates the engine, advances the audio and raises
 * the frame count; drawing and OnFrame come last. The count lasts as long as the runner, so
 * successive runs continue from where the previous one stopped.
 */
#include "platform/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/Engine.h"

namespace hm {

std::unique_ptr<HeadlessRunner> HeadlessRunner::Create(int width, int height, double frameDt, Output output) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(frameDt > 0)) {
        Log::Error("Headless runs need a positive dt");
        return nullptr;
    }
    std::unique_ptr<HeadlessRunner> self(new HeadlessRunner());
    if (output == Output::Pixels) {
        self->renderer = HeadlessRenderer::Create(width, height);
        if (!self->renderer) return nullptr;
        self->backend = &self->renderer->Backend();
        width = self->renderer->Width();
        height = self->renderer->Height();
    } else {
        self->nullBackend = std::make_unique<NullRenderBackend>(width, height);
        self->backend = self->nullBackend.get();
    }
    self->width = width;
    self->height = height;
    self->dt = frameDt;
    self->device.Width = width;
    self->device.Height = height;
    return self;
}

// An input whose time has already passed lands at the front of the pending ones and goes out with
// the next engine frame.
void HeadlessRunner::Schedule(const ScriptedInput& input) {
    // Inputs already delivered stay in front; a new one goes after every pending one of its time.
    auto at = std::upper_bound(script.begin() + static_cast<std::ptrdiff_t>(nextInput), script.end(),
                               input.Time, [](double t, const ScriptedInput& s) { return t < s.Time; });
    script.insert(at, input);
}

void HeadlessRunner::Schedule(const std::vector<ScriptedInput>& inputs) {
    for (const auto& i : inputs) Schedule(i);
}

std::vector<ScriptedInput> HeadlessRunner::Tap(double time, Vec2 at, double hold) {
    return {{time, InputEvent::Down(at)}, {time + hold, InputEvent::Up(at)}};
}

std::vector<ScriptedInput> HeadlessRunner::Drag(double time, Vec2 from, Vec2 to, double duration, int steps) {
    std::vector<ScriptedInput> out{{time, InputEvent::Down(from)}};
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({time + duration * f, InputEvent::Move(from + (to - from) * f)});
    }
    // Shares its time with the last move; Schedule keeps equal times in order, so the move arrives
    // first.
    out.push_back({time + duration, InputEvent::Up(to)});
    return out;
}

// Counts from the start of the runner, not from now: after a run to 2.0 s, asking for 3.0 s at
// 1/60 s gives 180, of which 60 are still to run. Negative times give 0.
uint64_t HeadlessRunner::framesUntil(double seconds) const {
    // A tolerance of a millionth of a frame keeps 2.0 s at 1/60 s from losing its last frame to rounding.
    const double n = std::floor(seconds / dt + 1e-6);
    return n > 0 ? static_cast<uint64_t>(n) : 0;
}

bool HeadlessRunner::SavePng(const std::filesystem::path& file) {
    if (!renderer) {
        Log::Error("No pixels to save in a run without output: " + file.string());
        return false;
    }
    return renderer->SavePng(file);
}

void HeadlessRunner::RunEngine(Engine& engine, double untilSeconds) {
    if (engine.TargetWidth() != width || engine.TargetHeight() != height) engine.SetTargetSize(width, height);
    // Off where the backend cannot keep drawings; a caller that turned it off keeps it off.
    if (backend && !backend->KeepsDrawings()) engine.SetDrawingCacheEnabled(false);
    const uint64_t last = framesUntil(untilSeconds);
    if (frames >= last) return;
    while (frames < last) {
        const double start = Time();
        // The tolerance absorbs rounding in the frame's start time. At 1/60 s an input set for
        // 0.01 s misses frame 0 and goes out before frame 1, which starts near 0.0167 s.
        while (nextInput < script.size() && script[nextInput].Time <= start + dt * 1e-6)
            engine.PushInput(script[nextInput++].Event);
        engine.Update(static_cast<float>(dt));
        audio.Advance(dt);
        ++frames;
        // The count is already raised, so equality with last marks the final frame of this run.
        if (renderer && (drawEveryFrame || frames == last)) {
            engine.BuildRenderList();
            backend->Draw(engine.GetRenderList());
        }
        if (OnFrame) OnFrame(frames - 1);
    }
}

// Shares the frame count and audio with RunEngine but delivers no scripted inputs, which stay
// pending. Without pixels, the lists still go to the null backend.
void HeadlessRunner::RunFrames(const FrameFn& frame, double untilSeconds) {
    const uint64_t last = framesUntil(untilSeconds);
    while (frames < last) {
        scratchList.Clear();
        scratchList.SetTargetSize(width, height);
        frame(Time(), dt, scratchList);
        audio.Advance(dt);
        ++frames;
        if (drawEveryFrame || frames == last) backend->Draw(scratchList);
        if (OnFrame) OnFrame(frames - 1);
    }
}

}  // namespace hm
