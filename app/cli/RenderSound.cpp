// `render --sound NAME --out FILE.wav`: one effect, or a music loop as "Bgm:Menu" / "Bgm:GamePlaying",
// rendered exactly as the game renders it at start-up, so a sound can be listened to and measured.
#include <cstdio>
#include <optional>

#include "RenderTargets.h"
#include "core/Random.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavWriter.h"

namespace hm::cli {
namespace {

// Checks the arguments, renders the whole clip in memory and writes it last, so an unknown name or
// a bad seed leaves no file behind.
int renderSound(const Args& args) {
    ArgParser parser(args);
    if (auto unknown = parser.Unknown({"sound", "out", "seed"}); !unknown.empty())
        return BadArguments("render --sound: unknown option --" + unknown.front());
    const std::string* name = parser.Value("sound");
    const std::string* out = parser.Value("out");
    if (!name || name->empty() || !out || out->empty())
        return BadArguments("usage: render --sound NAME|Bgm:Menu|Bgm:GamePlaying --out FILE.wav [--seed N]");
    // Stays at the bank's default unless --seed is given.
    uint64_t seed = SoundBank::DEFAULT_SEED;
    if (const std::string* s = parser.Value("seed"); s && !ParseUInt64(*s, seed))
        return BadArguments("render --sound: --seed needs a whole number");

    // True only when the name begins with "Bgm:". That prefix is cut off before the lookup, so
    // "Bgm:Menu" asks RenderMusic for "Menu", while other names go whole to RenderEffect.
    const bool music = name->rfind("Bgm:", 0) == 0;
    const std::optional<AudioClip> clip =
        music ? SoundBank::RenderMusic(name->substr(4), seed) : SoundBank::RenderEffect(*name, seed);
    // An empty result means the name was not found. The message lists all names, putting "Bgm:"
    // back before the music so that each can be typed as shown.
    if (!clip) {
        std::string known;
        for (const auto& n : SoundLibrary::EffectNames()) known += " " + n;
        for (const auto& n : SoundLibrary::MusicNames()) known += " Bgm:" + n;
        return BadArguments("render --sound: unknown sound " + *name + "; known:" + known);
    }
    std::string error;
    if (!WavWriter::Write(*out, *clip, &error)) {
        std::fprintf(stderr, "hatchmath-cli: %s\n", error.c_str());
        return EXIT_FAILURE_FOUND;
    }
    std::printf("%s: %.3f s, %d Hz mono\n", out->c_str(), static_cast<double>(clip->Seconds()),
                clip->SampleRate);
    return EXIT_OK;
}

// Ties the --sound option to renderSound when the program starts, before any command runs.
const RenderTargetRegistration reg("sound", "--sound NAME|Bgm:Menu|Bgm:GamePlaying --out FILE.wav [--seed N]",
                                   renderSound);

}  // namespace
}  // namespace hm::cli
