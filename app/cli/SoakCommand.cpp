// `hatchmath-cli soak [--plays N] [--play-time S] [--seed S] [--sample-every K] [--warm-up W] [--draw]`:
// N bot plays, one after another in one process, through the real play path (the play panel replayed
// as the course-cleared dialog replays it, the bot tapping the drawn keys, the sound effects on a
// mixer), going round every course of the catalogue. After every K-th play it prints one JSON line of
// what a leak would grow: resident memory, live views and handles, uploaded textures (with --draw, a
// frame drawn at the end of each play), active sound voices and the log lines of that stretch. The
// last line sums up: the memory slope after the first W plays (KiB per 1000 plays) and how much each
// count grew over the same stretch. The records go to a store in memory; the player's is not touched.
// Exit code 1 when a play did not finish or a count grew.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/HandleTable.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "monsters/MonsterManager.h"
#include "platform/headless/HeadlessRenderer.h"
#include "play/PlayBot.h"
#include "play/QuestionPanel.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/SoundEffectManager.h"

namespace hm::cli {
namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

size_t viewCount(const View& view) {
    size_t n = 1;
    for (const auto& child : view.Children()) n += viewCount(*child);
    return n;
}

// Views by name, so a growing count says what is left behind.
void countNames(const View& view, std::map<std::string, int>& out) {
    ++out[view.Name()];
    for (const auto& child : view.Children()) countNames(*child, out);
}

struct Sample {
    int Play = 0;
    long RssKiB = 0;
    size_t Views = 0, Handles = 0, Textures = 0;
    int Voices = 0;
    long LogLines = 0;  // since the previous sample
};

// Least-squares slope of memory against plays, in KiB per 1000 plays.
double rssSlope(const std::vector<Sample>& s) {
    if (s.size() < 2) return 0;
    double mx = 0, my = 0;
    for (const Sample& x : s) {
        mx += x.Play;
        my += static_cast<double>(x.RssKiB);
    }
    mx /= static_cast<double>(s.size());
    my /= static_cast<double>(s.size());
    double sxy = 0, sxx = 0;
    for (const Sample& x : s) {
        sxy += (x.Play - mx) * (static_cast<double>(x.RssKiB) - my);
        sxx += (x.Play - mx) * (x.Play - mx);
    }
    return sxx > 0 ? sxy / sxx * 1000.0 : 0;
}

int soak(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"plays", "play-time", "seed", "sample-every", "warm-up", "draw"});
        !unknown.empty())
        return BadArguments("soak: unknown option --" + unknown.front());
    if (!p.Positional().empty())
        return BadArguments("soak: unexpected argument \"" + p.Positional().front() + "\"");
    int plays = 10000, playTime = 10, every = 100, warmUp = -1;
    if (p.Has("plays") && (!ParsePositiveInt(p.ValueOr("plays", ""), plays) || plays > 10000000))
        return BadArguments("soak: --plays takes 1 to 10000000");
    if (p.Has("play-time") && (!ParsePositiveInt(p.ValueOr("play-time", ""), playTime) || playTime > 3600))
        return BadArguments("soak: --play-time takes whole seconds (1 to 3600)");
    if (p.Has("sample-every") && !ParsePositiveInt(p.ValueOr("sample-every", ""), every))
        return BadArguments("soak: --sample-every takes a positive number of plays");
    if (p.Has("warm-up") && (!ParsePositiveInt(p.ValueOr("warm-up", ""), warmUp) || warmUp >= plays))
        return BadArguments("soak: --warm-up takes a number of plays below --plays");
    if (warmUp < 0) warmUp = std::max(1, plays / 10);
    uint64_t seed = 1;
    if (p.Has("seed") && !ParseUInt64(p.ValueOr("seed", ""), seed)) return BadArguments("soak: bad --seed");
    const bool draw = p.Has("draw");

    std::vector<CourseParam> courses;
    try {
        for (int g = 1; g <= 7; ++g) {
            const Grade grade = ParamTable::IntToGrade(g);
            if (const auto* list = CourseListTable::Shared().GetCourseList(grade))
                for (const CourseEntry& entry : *list) courses.push_back({grade, entry.Category, entry});
        }
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: soak: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    if (courses.empty()) {
        std::fprintf(stderr, "hatchmath-cli: soak: the catalogue has no course\n");
        return EXIT_FAILURE_FOUND;
    }

    std::unique_ptr<HeadlessRenderer> renderer;
    if (draw && !(renderer = HeadlessRenderer::Create(540, 960))) {
        std::fprintf(stderr, "hatchmath-cli: soak: no headless renderer for --draw\n");
        return EXIT_FAILURE_FOUND;
    }
    // Every line the game logs is counted, none printed: a count that grows per play is a finding.
    long logLines = 0;
    const Log::Sink previousSink = Log::SetSink([&logLines](LogLevel, std::string_view) { ++logLines; });
    struct Restore {
        Log::Sink sink;
        ~Restore() {
            Log::SetSink(sink);
            SoundEffectManager::Instance().SetOutput(nullptr, nullptr);
            BgmManager::Instance().SetOutput(nullptr, nullptr);
            SettingManager::Instance().Detach();
            ParamTable::Instance().ResetOverrides();
        }
    } restore{previousSink};

    MemoryKeyValueStore storeFile;
    SettingManager::Instance().Create(storeFile, "ENGLISH");
    SoundBank bank;
    Mixer mixer;
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);
    ParamTable::Instance().IsForceChangePlayTime = true;
    ParamTable::Instance().ForcedPlayTime = playTime;

    Engine engine(renderer ? 540 : 1080, renderer ? 960 : 1920);
    if (renderer) engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    Random random(seed);
    SettingPlayRecordStore store;
    QuestionPanel& panel = engine.Root().AddChild<QuestionPanel>(random, store);
    bool finished = false;
    panel.OnPlayFinished.Connect([&] { finished = true; });
    PlayBot bot(engine, panel, random, 0.9, 0.3);
    MonsterManager::Instance();

    const double dt = 1.0 / 60.0;
    // The audio thread's share of a frame, pulled on the game thread so voices end as they would.
    const int framesPerStep = Mixer::SAMPLE_RATE / 60;
    std::vector<float> audio(static_cast<size_t>(framesPerStep) * 2);
    std::vector<Sample> samples;
    std::map<std::string, int> namesAfterWarmUp, namesNow;
    int unfinished = 0;
    try {
        for (int play = 1; play <= plays; ++play) {
            panel.SetCourseParam(courses[static_cast<size_t>(play - 1) % courses.size()]);
            finished = false;
            panel.Show();
            for (double t = 0; !finished && t < playTime + 60.0; t += dt) {
                bot.Step(dt);
                engine.Update(static_cast<float>(dt));
                mixer.Pull(audio.data(), framesPerStep);
            }
            if (!finished) ++unfinished;
            if (renderer) {
                engine.BuildRenderList();
                renderer->Backend().Draw(engine.GetRenderList());
            }
            if (play % every == 0 || play == plays) {
                Sample s{play,
                         residentKiB(),
                         viewCount(engine.Root()),
                         HandleTable::LiveCount(),
                         renderer ? renderer->Backend().UploadedTextureCount() : 0,
                         mixer.ActiveEffectCount(),
                         logLines};
                logLines = 0;
                samples.push_back(s);
                namesNow.clear();
                countNames(engine.Root(), namesNow);
                if (namesAfterWarmUp.empty() && play > warmUp) namesAfterWarmUp = namesNow;
                nlohmann::ordered_json line{{"play", s.Play},          {"rss_kib", s.RssKiB},
                                            {"views", s.Views},        {"handles", s.Handles},
                                            {"textures", s.Textures},  {"voices", s.Voices},
                                            {"log_lines", s.LogLines}, {"answers", bot.AnswersGiven()}};
                std::printf("%s\n", line.dump().c_str());
                std::fflush(stdout);
            }
        }
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: soak: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }

    // Growth is measured from the first sample after warm-up to the last: caches fill during warm-up.
    std::vector<Sample> steady;
    for (const Sample& s : samples)
        if (s.Play > warmUp) steady.push_back(s);
    if (steady.empty()) steady.push_back(samples.back());
    const Sample& first = steady.front();
    const Sample& last = steady.back();
    long maxLogLines = 0;
    for (const Sample& s : steady) maxLogLines = std::max(maxLogLines, s.LogLines);
    auto growth = [](size_t a, size_t b) { return static_cast<long>(b) - static_cast<long>(a); };
    nlohmann::ordered_json summary{{"plays", plays},
                                   {"courses", courses.size()},
                                   {"unfinished", unfinished},
                                   {"answers", bot.AnswersGiven()},
                                   {"abandoned", bot.AnswersAbandoned()},
                                   {"warm_up", warmUp},
                                   {"rss_kib_first", first.RssKiB},
                                   {"rss_kib_last", last.RssKiB},
                                   {"rss_slope_kib_per_1000_plays", rssSlope(steady)},
                                   {"views_growth", growth(first.Views, last.Views)},
                                   {"handles_growth", growth(first.Handles, last.Handles)},
                                   {"textures_growth", growth(first.Textures, last.Textures)},
                                   {"voices_last", last.Voices},
                                   {"log_lines_max_per_sample", maxLogLines}};
    nlohmann::ordered_json grown = nlohmann::ordered_json::object();
    for (const auto& [name, count] : namesNow)
        if (auto it = namesAfterWarmUp.find(name); count > (it == namesAfterWarmUp.end() ? 0 : it->second))
            grown[name.empty() ? "(unnamed)" : name] =
                count - (it == namesAfterWarmUp.end() ? 0 : it->second);
    summary["views_grown_by_name"] = grown;
    std::printf("%s\n", summary.dump().c_str());
    std::string failure;
    if (unfinished > 0)
        failure = std::to_string(unfinished) + " play(s) did not finish";
    else if (bot.AnswersAbandoned() > 0)
        failure = "the bot could not type " + std::to_string(bot.AnswersAbandoned()) + " answer(s)";
    else if (last.Views > first.Views || last.Handles > first.Handles || last.Textures > first.Textures)
        failure = "live views, handles or textures grew after warm-up";
    if (failure.empty()) return EXIT_OK;
    std::fprintf(stderr, "hatchmath-cli: soak: %s\n", failure.c_str());
    return EXIT_FAILURE_FOUND;
}

const CommandRegistration reg(
    "soak", "[--plays N] [--play-time S] [--seed S] [--sample-every K] [--warm-up W] [--draw]", soak);

}  // namespace
}  // namespace hm::cli
