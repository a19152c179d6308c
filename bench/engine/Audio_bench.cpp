// The mixer's cost per second of audio, as the platform's audio thread pays it: 512-frame blocks,
// eight overlapping effects kept going (each restarted as it ends) over the play music.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RenderList.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"

namespace hm {
namespace {

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

void BM_MixerOneSecond(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    const std::vector<std::string> names = {"Correct1", "Hit",   "Swoosh",   "Twinkle",
                                            "PowerUp",  "Hatch", "Correct4", "TimesUp"};
    Mixer mixer;
    mixer.SetMusicVolume(0.3f);
    mixer.PlayMusic(bank().Music("GamePlaying"));
    constexpr int BLOCK = 512;
    std::vector<float> out(2 * BLOCK);
    size_t next = 0;
    for (auto _ : state) {
        for (int done = 0; done < Mixer::SAMPLE_RATE; done += BLOCK) {
            while (mixer.ActiveEffectCount() < effects)
                mixer.PlayEffect(bank().Effect(names[next++ % names.size()]));
            mixer.Pull(out.data(), BLOCK);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetLabel("per second of 48 kHz stereo");
}
BENCHMARK(BM_MixerOneSecond)->Arg(0)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

// What start-up pays to render every effect and both music loops.
void BM_SoundBankRender(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank b;
        benchmark::DoNotOptimize(&b);
    }
}
BENCHMARK(BM_SoundBankRender)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a monster-sized rig: advance, pose and tessellate the egg.
void BM_EggFrame(benchmark::State& state) {
    Skeleton egg(SkeletonData::Load("Egg"));
    egg.SetSkin("V4");
    egg.SetAnimation(0, "Idle", true);
    RenderList list;
    for (auto _ : state) {
        list.Clear();
        egg.Update(1.0f / 60);
        ShapeBuilder builder(list);
        egg.Draw(builder, Affine::Translate(540, 900));
        benchmark::DoNotOptimize(list.TriangleCount());
    }
}
BENCHMARK(BM_EggFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
