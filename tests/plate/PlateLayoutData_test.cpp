#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Random.h"
#include "plate/QuestionPlateModel.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

// Every question the generator makes today, laid out on the format its type names: no layout fault
// is logged, every answer has its blank (or was skipped as a zero), and every blank is revealed by
// at least one ball. Types whose routine makes nothing yet have nothing to lay out.
TEST(PlateLayoutData, GeneratedQuestionsLayOutOnTheirFormats) {
    const auto types = QuestionFormatTables::LoadTypeTable();
    const auto formats = QuestionFormatTables::LoadFormatTable();
    Random random(11);
    int laidOut = 0;
    for (const QuestionTypeToFormatEntry& type : types->Entries) {
        for (int draw = 0; draw < 20; ++draw) {
            std::string formatName;
            LogCapture log;
            const QuestionParams params =
                QuestionGenerator::GenerateQuestionParams(type.QuestionType, formatName, random);
            if (params.empty()) break;
            if (type.QuestionFormat != "Dynamic") formatName = type.QuestionFormat;
            const QuestionEntry* format = nullptr;
            for (const QuestionEntry& candidate : formats->Entries) {
                if (candidate.FormatName == formatName) format = &candidate;
            }
            ASSERT_NE(format, nullptr) << type.QuestionType << " → " << formatName;
            QuestionEntry entry = *format;
            entry.QuestionParams = params;
            SCOPED_TRACE(type.QuestionType + " on " + formatName);

            const PlateLayout layout = PlateLayout::Build(entry, 900, 900);
            EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
            const FormatOptionTable options(entry.FormatOptions);
            for (const auto& [key, value] : params) {
                if (key.rfind("OUT", 0) != 0) continue;
                const bool skipped = options.For(key).SkipWhenZero && value == "0";
                EXPECT_EQ(layout.QuestionBlanks.count(key), skipped ? 0u : 1u) << key;
            }
            QuestionPlateModel model(entry, layout);
            EXPECT_TRUE(model.HasCurrentBlank());
            while (model.HasCurrentBlank()) {
                bool revealed = false;
                for (const PlateEvent& event : model.TriggerCurrentBlank()) {
                    if (event.Kind != PlateEventKind::LaunchBall) continue;
                    for (const PlateEvent& arrival : model.OnBallArrived(event.BallId)) {
                        revealed = revealed || arrival.Kind == PlateEventKind::RevealBlank;
                    }
                }
                EXPECT_TRUE(revealed) << model.GetCurrentBlankKey();
                if (model.IsCurrentBlankTheLast()) break;
                model.ProceedToNextBlank();
            }
            ++laidOut;
        }
    }
    EXPECT_GT(laidOut, 0);
}

}  // namespace
}  // namespace hm
