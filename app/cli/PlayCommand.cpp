// `hatchmath-cli play --types T1,T2,… [--monster KEY] [--play-time S] [--seed S] [--accuracy A]
// [--answer-delay SECONDS] [--screenshot-every SECONDS --out-dir DIR] [--store FILE]`, or `play --grade G
// --course I …` for a course of the catalogue (its types, monster, play time and category): a bot
// plays one course headless through the real input path and prints one JSON line with the outcome and
// every sound effect played. The course record goes to FILE as a real play's does; without --store to a
// store in memory, so a developer's run never changes a child's records.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "monsters/MonsterManager.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/QuestionPanel.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "questions/QuestionGenerator.h"
#include "shell/SoundEffectManager.h"

namespace hm::cli {
namespace {

// The number must fill the whole text: strtod stops at the first character it can't use, so "0.5s"
// leaves end on the "s" and is refused. Empty text needs its own test, because end then already
// points at the terminator. isfinite turns away "nan" and "inf", which strtod accepts. Both bounds
// are inclusive, and out keeps its old value on failure.
bool parseNumber(const std::string& text, double lo, double hi, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Sorts the options into one CourseParam, whichever way the course was named, then drives the
// panel and the bot in fixed simulated steps until the panel reports the end or the time limit
// passes. The JSON line is printed before the result is judged, so a failed play still reports its
// figures; a DataError ends the command without that line.
int play(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"types", "monster", "play-time", "seed", "accuracy", "answer-delay",
                                  "screenshot-every", "out-dir", "store", "grade", "course"});
        !unknown.empty())
        return BadArguments("play: unknown option --" + unknown.front());
    if (!p.Positional().empty())
        return BadArguments("play: unexpected argument \"" + p.Positional().front() + "\"");
    CourseParam course;
    int playTime = 60;
    // Either option alone leads here. The one left out reads as empty text and is parsed like a
    // given value, so both are needed.
    if (p.Has("grade") || p.Has("course")) {
        int grade = 0, index = 0;
        if (!ParsePositiveInt(p.ValueOr("grade", ""), grade) || grade > 7 ||
            !ParsePositiveInt(p.ValueOr("course", ""), index))
            return BadArguments("play: --grade G (1 … 7) and --course I (1 …) go together");
        if (p.Has("types")) return BadArguments("play: --types or --grade/--course, not both");
        const std::vector<CourseEntry>* courses =
            CourseListTable::Shared().GetCourseList(ParamTable::IntToGrade(grade));
        // Courses are counted from 1 on the command line, so --course 1 is element 0 and an index
        // equal to the size is still valid. A grade without a list is reported as having 0
        // courses.
        if (!courses || index > static_cast<int>(courses->size()))
            return BadArguments("play: grade " + std::to_string(grade) + " has " +
                                std::to_string(courses ? courses->size() : 0) + " courses");
        const CourseEntry& entry = (*courses)[static_cast<size_t>(index - 1)];
        // The course gets its own entry, so a --monster override below changes this run and not
        // the shared course table.
        course = {ParamTable::IntToGrade(grade), entry.Category, entry};
        playTime = entry.PlayTime;
        if (p.Has("monster")) course.CourseEntry.Monster = p.ValueOr("monster", "");
    } else {
        // Empty pieces are dropped: "A,,B" gives A and B, while a lone "," gives no types and is
        // refused just below.
        std::stringstream types(p.ValueOr("types", ""));
        for (std::string t; std::getline(types, t, ',');)
            if (!t.empty()) course.CourseEntry.Types.push_back({t});
        if (course.CourseEntry.Types.empty()) return BadArguments("play: --types T1,T2,… is required");
        course.CourseEntry.Monster = p.ValueOr("monster", "SLIME");
        course.CourseEntry.CourseTitleKey = "";
    }
    // Catalogue courses pass through these checks as well, so a bad entry in the table or a bad
    // --monster override is refused before anything is built.
    for (const auto& t : course.CourseEntry.Types)
        if (!QuestionGenerator::IsKnownType(t.Type))
            return BadArguments("play: unknown question type \"" + t.Type + "\"");
    if (!IsMonsterKey(course.CourseEntry.Monster))
        return BadArguments("play: unknown monster \"" + course.CourseEntry.Monster + "\"");
    // playTime already holds the course's own time, or 60 for --types, and stays so unless the
    // option is given.
    if (p.Has("play-time") && (!ParsePositiveInt(p.ValueOr("play-time", ""), playTime) || playTime > 3600))
        return BadArguments("play: --play-time takes whole seconds (1 to 3600)");
    // Written back so that the panel's course and the loop's time limit work from the same number.
    course.CourseEntry.PlayTime = playTime;
    // A fixed default seed, so runs without --seed start from the same random state.
    uint64_t seed = 1;
    if (p.Has("seed") && !ParseUInt64(p.ValueOr("seed", ""), seed)) return BadArguments("play: bad --seed");
    // An interval of 0 stands for no screenshots. The option's lower bound of 0.05 means a given
    // interval is above 0, so the later tests need only look at every.
    double accuracy = 1, delay = 0.5, every = 0;
    if (!parseNumber(p.ValueOr("accuracy", "1"), 0, 1, accuracy))
        return BadArguments("play: --accuracy takes 0 … 1");
    if (!parseNumber(p.ValueOr("answer-delay", "0.5"), 0, 60, delay))
        return BadArguments("play: --answer-delay takes seconds (0 to 60)");
    if (p.Has("screenshot-every") && !parseNumber(p.ValueOr("screenshot-every", ""), 0.05, 600, every))
        return BadArguments("play: --screenshot-every takes seconds");
    const std::string outDir = p.ValueOr("out-dir", "");
    if (every > 0 && outDir.empty()) return BadArguments("play: --screenshot-every needs --out-dir DIR");

    // Stays null when no screenshots are wanted; the code below tests this pointer to choose the
    // canvas size and whether to draw.
    std::unique_ptr<HeadlessRenderer> renderer;
    if (every > 0) {
        std::filesystem::create_directories(outDir);
        renderer = HeadlessRenderer::Create(540, 960);
        if (!renderer) {
            std::fprintf(stderr, "hatchmath-cli: play: no headless renderer for screenshots\n");
            return EXIT_FAILURE_FOUND;
        }
    }
    if (p.Has("store") && p.ValueOr("store", "").empty()) return BadArguments("play: --store takes a file");
    Log::SetQuiet(true);
    // A bot's play is not the child's: without --store its record, counters and minutes go to a
    // store in memory and leave the game's own untouched.
    std::optional<SqliteKeyValueStore> storeFile;
    MemoryKeyValueStore memoryStore;
    if (p.Has("store")) storeFile.emplace(std::filesystem::path(p.ValueOr("store", "")));
    // The cast gives both arms of the conditional a common type, as the two stores are separate
    // classes. Both stores are locals of this function, so the reference holds until it returns.
    KeyValueStore& keyValues = storeFile ? static_cast<KeyValueStore&>(*storeFile) : memoryStore;
    try {
        // A first run decides the stored language as the game would, from the user's locale.
        SettingManager::Instance().Create(keyValues, SdlDevice::LanguageFromLocale(std::getenv("LANG")));
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: play: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    // Declared after the stores and before the engine, so on each later return the engine and its
    // panel go first, then the settings are detached, and only then are the stores destroyed.
    // Moving it above the stores would leave the settings attached to a store that is already
    // gone.
    struct StoreRelease {
        ~StoreRelease() { SettingManager::Instance().Detach(); }
    } storeRelease;
    SoundEffectManager& sounds = SoundEffectManager::Instance();
    // The sound manager is shared, so its counts are cleared to make the report cover this play
    // alone.
    sounds.ResetCounts();
    // With screenshots the canvas matches the renderer's 540 by 960; otherwise it is 1080 by 1920,
    // the same 9:16 shape.
    Engine engine(renderer ? 540 : 1080, renderer ? 960 : 1920);
    if (renderer) engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    // One generator serves both the panel and the bot.
    Random random(seed);
    SettingPlayRecordStore store;
    QuestionPanel& panel = engine.Root().AddChild<QuestionPanel>(random, store);
    panel.SetCourseParam(course);
    bool finished = false;
    // Connected before Show so that no finish signal is missed. The callback writes to a local,
    // which outlives the loop that reads it.
    panel.OnPlayFinished.Connect([&] { finished = true; });
    PlayBot bot(engine, panel, random, accuracy, delay);
    try {
        // Fetched inside the try so that a DataError thrown while it is being built would be
        // reported here; its uses after the loop are outside the try.
        MonsterManager::Instance();
        panel.Show();
        const double dt = 1.0 / 60.0;
        // Simulated seconds, not clock time: a 60-second course may run for 120, or about 7200
        // steps, before it counts as not finished.
        const double limit = playTime + 60.0;
        double t = 0, nextShot = 0;
        int shot = 0;
        while (!finished && t < limit) {
            bot.Step(dt);
            // Only the screenshots need a render list; the play itself is all updates.
            engine.Update(static_cast<float>(dt));
            t += dt;
            // The first picture comes after the first step. Adding the interval to nextShot, not
            // to t, keeps the pictures from drifting: an interval of 0.5 gives targets 0, 0.5,
            // 1.0. The smallest interval, 0.05, is about three steps, so one picture a step keeps
            // up.
            if (renderer && t >= nextShot) {
                engine.BuildRenderList();
                renderer->Backend().Draw(engine.GetRenderList());
                char name[64];
                // Zero-padded so that the files sort in order up to 9999; beyond that the number
                // simply grows wider and still fits the buffer.
                std::snprintf(name, sizeof name, "play_%04d.png", shot++);
                renderer->SavePng(std::filesystem::path(outDir) / name);
                nextShot += every;
            }
        }
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: play: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    // The panel may have no display, and the score then counts as 0.
    MonsterDisplay* display = panel.GetMonsterDisplay();
    nlohmann::ordered_json out;
    const int score = display ? display->Score() : 0;
    out["score"] = score;
    out["hatched"] = MonsterManager::Instance().IsMonsterHatched(course, score);
    out["level"] = MonsterManager::Instance().GetMonsterLevel(course, score);
    out["questions_answered"] = panel.Session().QuestionsAnswered();
    out["wrong_answers"] = panel.Session().WrongAnswers();
    // The flag tells whether this run's store object wrote a high score, while course_record is
    // whatever the store now holds. With --store that may come from an earlier play, so the two
    // can differ.
    out["high_score_stored"] = store.HighScoreWrites > 0;
    out["course_record"] = store.GetHighScore(course);
    out["finished"] = finished;
    out["bot_answers"] = bot.AnswersGiven();
    out["bot_answers_abandoned"] = bot.AnswersAbandoned();
    nlohmann::ordered_json effects = nlohmann::ordered_json::object();
    // Index 0 is left out. An effect that was not played gets no key, so a missing name means
    // zero.
    for (int i = 1; i < SOUND_EFFECT_COUNT; ++i) {
        const auto e = static_cast<SoundEffect>(i);
        if (sounds.PlayCount(e) > 0) effects[SoundEffectName(e)] = sounds.PlayCount(e);
    }
    // Cues share the object with the effects, so a cue named like an effect would overwrite its
    // count.
    for (SoundCue cue : {SoundCue::NewBestScore, SoundCue::Result})
        if (sounds.CueCount(cue) > 0) effects[SoundCueName(cue)] = sounds.CueCount(cue);
    out["sound_effects"] = effects;
    std::printf("%s\n", out.dump().c_str());
    // A play that ended without the bot getting an answer in tested nothing: it is a failure too.
    std::string failure;
    // Only the first reason that applies is reported, and it goes to stderr to keep stdout to the
    // JSON line.
    if (!finished)
        failure = "the play did not finish";
    else if (bot.AnswersGiven() == 0)
        failure = "the bot gave no answer";
    else if (bot.AnswersAbandoned() > 0)
        failure = "the bot could not type " + std::to_string(bot.AnswersAbandoned()) + " answer(s)";
    if (failure.empty()) return EXIT_OK;
    std::fprintf(stderr, "hatchmath-cli: play: %s\n", failure.c_str());
    return EXIT_FAILURE_FOUND;
}

// A namespace-scope object, so the command is registered during static initialisation, without a
// call from elsewhere in this file.
const CommandRegistration reg(
    "play",
    "--types T1,T2,... | --grade G --course I; [--monster KEY] [--play-time S] [--seed S] [--accuracy A] "
    "[--answer-delay SECONDS] [--screenshot-every SECONDS --out-dir DIR] [--store FILE] (the record goes to "
    "FILE; without it to a store in memory, never the game's)",
    play);

}  // namespace
}  // namespace hm::cli
