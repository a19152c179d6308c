// `hatchmath-cli render --all-questions --out-dir DIR [--seed S] [--tablet]`: for every question type (and
// every further layout a type's generator can choose, as the unit calculations do) one picture of
// the fresh question with its hint balloon open and one after all its blanks were answered, so a
// layout fault in the format table can be seen in one pass.
#include <cstdio>
#include <filesystem>

#include "QuestionCliOptions.h"
#include "QuestionPreview.h"
#include "RenderTargets.h"
#include "core/Resources.h"
#include "platform/headless/HeadlessRunner.h"
#include "questions/QuestionFormatTables.h"

namespace hm::cli {
namespace {

// Layout faults do not stop the run: each is printed to stderr and counted, the loop goes on to
// the next picture, and the exit code reports the total at the end.
int renderAllQuestions(const Args& args) {
    ArgParser p(args);
    if (!CheckKnownOptions(p, {"all-questions", "out-dir", "seed", "lang", "tablet"}, "render"))
        return EXIT_BAD_ARGUMENTS;
    const std::string* dir = p.Value("out-dir");
    if (!dir || dir->empty()) return BadArguments("render: --out-dir DIR is required");
    uint64_t seed = 1;
    if (p.Has("seed") && !ParseUInt64(p.ValueOr("seed", ""), seed)) return BadArguments("render: bad --seed");
    if (!ApplyLanguageOption(p, "render")) return EXIT_BAD_ARGUMENTS;
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    // With the error_code overload a failure lands in ec instead of being thrown, and a directory
    // that already exists is no error, so a rerun can write into the same place.
    if (ec) return BadArguments("render: cannot make " + *dir + ": " + ec.message());

    const bool tablet = p.Has("tablet");
    // One runner serves every picture, so its size is fixed here; the Width and Height set in the
    // options below must use the same tablet choice.
    auto runner = HeadlessRunner::Create(tablet ? TABLET_PREVIEW_WIDTH : PREVIEW_WIDTH,
                                         tablet ? TABLET_PREVIEW_HEIGHT : PREVIEW_HEIGHT);
    if (!runner) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    int failures = 0;
    int pictures = 0;
    for (const QuestionTypeToFormatEntry& typeEntry : QuestionFormatTables::LoadTypeTable()->Entries) {
        const std::string& type = typeEntry.QuestionType;
        std::vector<QuestionEntry> entries;
        try {
            entries = PreviewQuestions(type, seed);
        } catch (const DataError& e) {
            std::fprintf(stderr, "hatchmath-cli: render: %s: %s\n", type.c_str(), e.what());
            ++failures;
            continue;
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            const QuestionEntry& entry = entries[i];
            // The first entry is named by the type alone, further ones also by their layout: type
            // T with a second layout F gives T.png, T_solved.png, T__F.png and T__F_solved.png.
            const std::string stem = i == 0 ? type : type + "__" + entry.FormatName;
            for (bool solved : {false, true}) {
                PreviewOptions options;
                // SolveBlanks is a count, so 1000 stands for "as many as there are", while 0
                // leaves the question fresh for the picture with the hint.
                options.SolveBlanks = solved ? 1000 : 0;
                options.OpenHint = !solved;
                options.Caption = type + "  (" + entry.FormatName + ")";
                if (tablet) {
                    options.Width = TABLET_PREVIEW_WIDTH;
                    options.Height = TABLET_PREVIEW_HEIGHT;
                }
                const std::filesystem::path out =
                    std::filesystem::path(*dir) / (stem + (solved ? "_solved.png" : ".png"));
                const PreviewResult result = RenderQuestionPreview(*runner, entry, seed, options, out);
                // An error may be reported even when a picture was saved, so both are checked;
                // either way the picture adds one failure.
                if (!result.Error.empty() || !result.Saved) {
                    std::fprintf(stderr, "hatchmath-cli: render: %s: %s\n", stem.c_str(),
                                 result.Error.empty() ? "not saved" : result.Error.c_str());
                    ++failures;
                }
                // Counts attempts, saved or not: a type with two layouts adds 4, one whose
                // questions threw DataError adds none.
                ++pictures;
            }
        }
    }
    std::printf("%d pictures in %s, %d failures\n", pictures, dir->c_str(), failures);
    return failures == 0 ? EXIT_OK : EXIT_FAILURE_FOUND;
}

const RenderTargetRegistration target("all-questions", "--all-questions --out-dir DIR [--seed S] [--tablet]",
                                      renderAllQuestions);

}  // namespace
}  // namespace hm::cli
