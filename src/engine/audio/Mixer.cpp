/*
 * Mixes one-shot effects and music into blocks of interleaved stereo. The play and stop calls only
 * set up voices or mark them as fading, under the mutex; the sample work happens later in Pull,
 * which adds effects, then outgoing tracks, then the current music, and limits the sum. A voice is
 * free exactly when its Clip is null, and mixVoice clears that pointer when the sound ends or has
 * faded out. Replaced music moves to a fadingMusic slot, so old and new tracks can sound in the
 * same block.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

// Linear up to 0.9, then a smooth knee that approaches 1: many loud effects at once get a little
// squashed instead of wrapping into harsh digital clipping.
float softLimit(float x) {
    const float a = std::fabs(x);
    if (a <= 0.9f) return x;
    const float over = a - 0.9f;
    // Meets the straight part at 0.9 with the same slope, so there is no audible kink. An input of
    // 1.0 gives 0.9 + 0.1 * 0.1 / 0.2 = 0.95, and 1.9 gives about 0.991.
    const float limited = 0.9f + 0.1f * over / (over + 0.1f);
    return x < 0.0f ? -limited : limited;
}

}  // namespace

// At least one voice must exist, because PlayEffect dereferences the result of min_element when it
// finds no free slot.
Mixer::Mixer(int maxEffectVoices) : voices(static_cast<size_t>(std::max(1, maxEffectVoices))) {}

uint32_t Mixer::PlayEffect(std::shared_ptr<const AudioClip> clip, float gain, float pan) {
    if (!clip || clip->Samples.empty()) return 0;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Equal-power pan law, normalised so a centred voice plays at unity in each ear.
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    // At pan 0 the angle is a quarter of pi, where cosine and sine are both 0.707, and times 1.414
    // that is 1 in each ear. Hard right gives 0 on the left and 1.414 on the right.
    const float norm = std::sqrt(2.0f);
    std::lock_guard lock(mutex);
    Voice* slot = nullptr;
    for (Voice& v : voices)
        if (!v.Clip) {
            slot = &v;
            break;
        }
    if (!slot)
        slot = &*std::min_element(voices.begin(), voices.end(),
                                  [](const Voice& a, const Voice& b) { return a.StartedAt < b.StartedAt; });
    slot->Clip = std::move(clip);
    slot->Id = nextId++;
    // After the counter wraps, 0 is skipped because it means that nothing was played.
    if (nextId == 0) nextId = 1;
    slot->StartedAt = ++startCounter;
    slot->Position = 0;
    slot->GainL = gain * std::cos(angle) * norm;
    slot->GainR = gain * std::sin(angle) * norm;
    // The slot may be a stolen voice in the middle of a fade, so every playback field is set
    // afresh. FadeOutLength keeps its default, which matches the FADE_OUT_FRAMES that the stop
    // calls write.
    slot->Loop = false;
    slot->FadeIn = 0;
    slot->FadeOut = -1;
    return slot->Id;
}

void Mixer::StopEffect(uint32_t id) {
    std::lock_guard lock(mutex);
    // The FadeOut test keeps a second stop from starting the fade again at full level. An id whose
    // voice has ended or been reused matches nothing.
    for (Voice& v : voices)
        if (v.Clip && v.Id == id && v.FadeOut < 0) v.FadeOut = FADE_OUT_FRAMES;
}

void Mixer::StopAllEffects() {
    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (v.Clip && v.FadeOut < 0) v.FadeOut = FADE_OUT_FRAMES;
}

// The caller must hold the mutex; std::mutex is not recursive, so this cannot take it again.
void Mixer::fadeOutMusic(int frames) {
    if (!music.Clip) {
        music.Pending.reset();  // never heard: nothing to fade
        return;
    }
    // A free slot, else the one closest to silence (cutting it is the least audible).
    Voice* slot = &fadingMusic[0];
    for (Voice& v : fadingMusic) {
        if (!v.Clip) {
            slot = &v;
            break;
        }
        const auto left = [](const Voice& x) {
            return static_cast<float>(x.FadeOut) / static_cast<float>(std::max(1, x.FadeOutLength));
        };
        // Compares the share of the fade still left, not frames: 1000 of 48000 (0.02) gives way
        // before 100 of 480 (0.21).
        if (left(v) < left(*slot)) slot = &v;
    }
    *slot = std::move(music);
    // FadeIn moves along with the voice and mixVoice multiplies both fades, so a track replaced
    // halfway through its fade-in falls from the level it had reached.
    slot->FadeOutLength = std::max(1, frames);
    slot->FadeOut = slot->FadeOutLength;
    music = Voice{};
}

void Mixer::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, int fadeInFrames, int fadeOutFrames) {
    std::lock_guard lock(mutex);
    // Comes before the check for an empty clip, so playing nothing still fades out the current
    // track.
    fadeOutMusic(fadeOutFrames);
    music = Voice{};
    if (!clip || clip->Samples.empty()) return;
    music.Clip = std::move(clip);
    music.Loop = loop;
    music.FadeInLength = std::max(1, fadeInFrames);
    music.FadeIn = music.FadeInLength;
}

void Mixer::PlayMusic(std::shared_ptr<PendingClip> clip, bool loop, int fadeInFrames, int fadeOutFrames) {
    // Delegates before locking, since the other overload takes the mutex itself. A clip that
    // becomes ready just after this test is picked up by Pull.
    if (clip && clip->Ready.load(std::memory_order_acquire)) {
        PlayMusic(clip->Clip, loop, fadeInFrames, fadeOutFrames);
        return;
    }
    std::lock_guard lock(mutex);
    fadeOutMusic(fadeOutFrames);
    music = Voice{};
    if (!clip) return;
    music.Pending = std::move(clip);
    music.Loop = loop;
    music.FadeInLength = std::max(1, fadeInFrames);
    music.FadeIn = music.FadeInLength;
}

void Mixer::StopMusic(int fadeOutFrames) {
    std::lock_guard lock(mutex);
    fadeOutMusic(fadeOutFrames);
}

bool Mixer::IsMusicPlaying() const {
    std::lock_guard lock(mutex);
    return music.Clip != nullptr || music.Pending != nullptr;
}

void Mixer::SetEffectVolume(float volume) {
    effectVolume.store(std::clamp(volume, 0.0f, 1.0f));
}
void Mixer::SetMusicVolume(float volume) {
    musicVolume.store(std::clamp(volume, 0.0f, 1.0f));
}

int Mixer::ActiveEffectCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.Clip != nullptr; }));
}

void Mixer::mixVoice(Voice& voice, float* out, int frames, float volStart, float volEnd) {
    const std::vector<float>& s = voice.Clip->Samples;
    const long size = static_cast<long>(s.size());
    // Volume change per frame, so the ramp arrives at volEnd where the next block begins.
    const float step = frames > 0 ? (volEnd - volStart) / static_cast<float>(frames) : 0.0f;
    if (voice.FadeIn > 0 || voice.FadeOut >= 0) {
        // The rare fading block, sample by sample; the common case below runs without branches.
        float vol = volStart;
        for (int i = 0; i < frames; ++i, vol += step) {
            if (voice.Position >= size) {
                if (!voice.Loop) break;
                voice.Position = 0;
            }
            float fade = 1.0f;
            // With a length of 240 the first frame has gain 1 - 240/240 = 0 and the last 1 -
            // 1/240, after which FadeIn is 0.
            if (voice.FadeIn > 0) fade = 1.0f - static_cast<float>(voice.FadeIn--) / voice.FadeInLength;
            if (voice.FadeOut >= 0) {
                if (voice.FadeOut == 0) break;
                fade *= static_cast<float>(voice.FadeOut--) / voice.FadeOutLength;
            }
            const float x = s[static_cast<size_t>(voice.Position++)] * vol * fade;
            out[2 * i] += x * voice.GainL;
            out[2 * i + 1] += x * voice.GainR;
        }
        if (voice.FadeOut == 0 || (voice.Position >= size && !voice.Loop)) voice.Clip.reset();
        return;
    }
    int i = 0;
    while (i < frames) {
        if (voice.Position >= size) {
            if (!voice.Loop) {
                voice.Clip.reset();  // frees the voice for the next effect
                return;
            }
            voice.Position = 0;
        }
        // The longest stretch that crosses neither the end of the clip nor of the block. A loop of
        // 1000 frames at position 900 fills a 512-frame block with runs of 100 and 412.
        const int run = static_cast<int>(std::min<long>(frames - i, size - voice.Position));
        const float* src = s.data() + voice.Position;
        float* dst = out + 2 * i;
        float vol = volStart + step * static_cast<float>(i);
        for (int k = 0; k < run; ++k, vol += step) {
            const float x = src[k] * vol;
            dst[2 * k] += x * voice.GainL;
            dst[2 * k + 1] += x * voice.GainR;
        }
        voice.Position += run;
        i += run;
    }
    // Catches a clip that ends exactly on the block boundary, so its voice counts as free now and
    // not one block later.
    if (voice.Position >= size && !voice.Loop) voice.Clip.reset();
}

void Mixer::Pull(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    const float effectTarget = effectVolume.load();
    const float musicTarget = musicVolume.load();
    if (appliedEffectVolume < 0.0f) appliedEffectVolume = effectTarget;  // nothing to ramp from yet
    if (appliedMusicVolume < 0.0f) appliedMusicVolume = musicTarget;
    {
        std::lock_guard lock(mutex);
        for (Voice& v : voices)
            if (v.Clip) mixVoice(v, out, frames, appliedEffectVolume, effectTarget);
        for (Voice& v : fadingMusic)
            if (v.Clip) mixVoice(v, out, frames, appliedMusicVolume, musicTarget);
        // The acquire load pairs with the release store of the rendering thread, so Clip is fully
        // visible once Ready reads true.
        if (!music.Clip && music.Pending && music.Pending->Ready.load(std::memory_order_acquire)) {
            music.Clip = music.Pending->Clip;
            music.Pending.reset();
            music.Position = 0;
        }
        if (music.Clip) mixVoice(music, out, frames, appliedMusicVolume, musicTarget);
    }
    appliedEffectVolume = effectTarget;
    appliedMusicVolume = musicTarget;
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) out[i] = softLimit(out[i]);
}

}  // namespace hm
