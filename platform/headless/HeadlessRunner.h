#pragma once
// A whole game frame loop without a screen: fixed dt, scripted input, offscreen drawing, offline
// audio. The same seed, script and dt give the same frames. Used by hatchmath-cli (render, play)
// and by tests. Runs that look at no pixels ask for Output::None: no renderer is made and no frame
// is tessellated, only the engine's updates run.
//
//   auto runner = HeadlessRunner::Create(1080, 1920);
//   Engine engine(1080, 1920);
//   ... build views ...
//   runner->Schedule(HeadlessRunner::Tap(1.0, {540, 1500}));
//   runner->RunEngine(engine, 2.0);
//   runner->SavePng("out.png");
#include <functional>
#include <memory>
#include <vector>

#include "engine/InputEvent.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/NullRenderBackend.h"
#include "platform/headless/WavAudioOutput.h"

namespace hm {

class Engine;

// An input event and the run time (seconds) at which it reaches the engine: before the first frame
// that starts at or after that time. Positions are canvas units.
struct ScriptedInput {
    double Time = 0;
    InputEvent Event;
};

class HeadlessRunner final {
public:
    static constexpr double DEFAULT_DT = 1.0 / 60.0;
    enum class Output { Pixels, None };

    // Nullptr (reason logged) when no offscreen renderer can be made for Output::Pixels.
    static std::unique_ptr<HeadlessRunner> Create(int width, int height, double dt = DEFAULT_DT,
                                                  Output output = Output::Pixels);

    void Schedule(const ScriptedInput& input);
    void Schedule(const std::vector<ScriptedInput>& inputs);
    // A press at `at` and its release `hold` seconds later.
    static std::vector<ScriptedInput> Tap(double time, Vec2 at, double hold = 0.1);
    // A press at `from`, moves in `steps` even steps, and a release at `to`.
    static std::vector<ScriptedInput> Drag(double time, Vec2 from, Vec2 to, double duration, int steps = 10);

    // Updates the engine in steps of dt until the run time reaches `untilSeconds` (whole frames; a
    // time already reached runs nothing), then builds and draws the last frame (with pixels only).
    // Audio advances with the frames.
    void RunEngine(Engine& engine, double untilSeconds);
    // Without an engine: `frame` fills the list for the frame starting at `time`.
    using FrameFn = std::function<void(double time, double dt, RenderList& list)>;
    void RunFrames(const FrameFn& frame, double untilSeconds);
    // Draw every frame rather than only the last (slower; for callers that read each frame).
    void SetDrawEveryFrame(bool on) { drawEveryFrame = on; }
    // Called after each frame (drawn or not), with the frame's number from 0.
    std::function<void(uint64_t frame)> OnFrame;

    double Time() const { return static_cast<double>(frames) * dt; }
    uint64_t Frames() const { return frames; }
    double Dt() const { return dt; }
    size_t PendingInputs() const { return script.size() - nextInput; }

    bool HasPixels() const { return renderer != nullptr; }
    // Only with pixels.
    HeadlessRenderer& Renderer() { return *renderer; }
    RenderBackend& Backend() { return *backend; }
    WavAudioOutput& Audio() { return audio; }
    HeadlessDevice& GetDevice() { return device; }

    // False (reason logged) without pixels.
    bool SavePng(const std::filesystem::path& file);
    bool ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) {
        return backend->ReadPixelsRGB(rgb, width, height);
    }

private:
    HeadlessRunner() = default;
    uint64_t framesUntil(double seconds) const;

    std::unique_ptr<HeadlessRenderer> renderer;  // none for Output::None
    std::unique_ptr<NullRenderBackend> nullBackend;
    RenderBackend* backend = nullptr;
    int width = 0, height = 0;
    WavAudioOutput audio;
    HeadlessDevice device;
    std::vector<ScriptedInput> script;  // kept in time order; equal times keep their order
    size_t nextInput = 0;
    double dt = DEFAULT_DT;
    uint64_t frames = 0;
    bool drawEveryFrame = false;
    RenderList scratchList;
};

}  // namespace hm
