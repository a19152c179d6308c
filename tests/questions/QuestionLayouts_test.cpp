// The shipped layouts laid out by the plate with generated numbers: nothing logged, every element
// inside the plate, and no two elements on top of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/text/Font.h"
#include "plate/PlateLayout.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionLoader.h"
#include "text/AmountTextLayout.h"

namespace hm {
namespace {

constexpr float PLATE = 1000.0f;
constexpr int QUESTIONS_PER_TYPE = 25;

bool drawsSomething(const PlateElement& e) {
    if (e.Kind != PlateElementKind::PlainLetter) return true;
    return std::any_of(e.Letter.begin(), e.Letter.end(), [](char c) { return c != ' '; });
}

// What is drawn: an amount with units is set at its row's digit size and may run over its cell
// (the two-line unit layouts count on it), so its box is the typeset one; everything else fits its cell.
PlateElement drawnBox(const PlateElement& e) {
    if ((e.Kind != PlateElementKind::Number && e.Kind != PlateElementKind::Symbol) ||
        !AmountTextLayout::HasUnits(e.Letter))
        return e;
    const AmountText amount =
        AmountTextLayout::Layout(Font::MainFace(), e.Letter, e.Size.Width, e.Size.Height);
    PlateElement box = e;
    box.Position.X = e.Position.X + amount.Left + amount.Width / 2;
    box.Size.Width = amount.Width;
    return box;
}

float overlapArea(const PlateElement& a, const PlateElement& b) {
    const float w = std::min(a.Position.X + a.Size.Width / 2, b.Position.X + b.Size.Width / 2) -
                    std::max(a.Position.X - a.Size.Width / 2, b.Position.X - b.Size.Width / 2);
    const float h = std::min(a.Position.Y + a.Size.Height / 2, b.Position.Y + b.Size.Height / 2) -
                    std::max(a.Position.Y - a.Size.Height / 2, b.Position.Y - b.Size.Height / 2);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

std::string describe(const PlateElement& e) {
    return e.Key.empty() ? "'" + e.Letter + "'" : e.Key;
}

TEST(QuestionLayouts, EveryTypeLaysOutCleanly) {
    const auto types = QuestionFormatTables::LoadTypeTable();
    Random random(21);
    QuestionLoader loader(random);
    for (const QuestionTypeToFormatEntry& type : types->Entries) {
        CourseParam course;
        course.CourseEntry.Types.push_back({type.QuestionType});
        loader.LoadSingleQuestionList(course);
        for (int q = 0; q < QUESTIONS_PER_TYPE; ++q) {
            const QuestionEntry& entry = loader.ActiveEntries[static_cast<size_t>(q)];
            const std::string where = type.QuestionType + " in " + entry.FormatName;
            LogCapture log;
            const PlateLayout layout = PlateLayout::Build(entry, PLATE, PLATE);
            ASSERT_TRUE(log.Errors().empty()) << where << ": " << log.Errors().front();
            ASSERT_GT(layout.QuestionBlanks.size(), 0u) << where;
            for (size_t i = 0; i < layout.Elements.size(); ++i) {
                const PlateElement a = drawnBox(layout.Elements[i]);
                if (!drawsSomething(a)) continue;
                ASSERT_LE(std::abs(a.Position.X) + a.Size.Width / 2, PLATE / 2 + 1)
                    << where << ": " << describe(a);
                ASSERT_LE(std::abs(a.Position.Y) + a.Size.Height / 2, PLATE / 2 + 1)
                    << where << ": " << describe(a);
                for (size_t j = i + 1; j < layout.Elements.size(); ++j) {
                    const PlateElement b = drawnBox(layout.Elements[j]);
                    // Two sets of multiplication carries share their places; one leaves as the other comes.
                    if (!drawsSomething(b) ||
                        (a.Kind == PlateElementKind::CarryMark && b.Kind == PlateElementKind::CarryMark))
                        continue;
                    const float smaller =
                        std::min(a.Size.Width * a.Size.Height, b.Size.Width * b.Size.Height);
                    ASSERT_LT(overlapArea(a, b), 0.02f * smaller)
                        << where << ": " << describe(a) << " on " << describe(b);
                }
            }
        }
    }
}

}  // namespace
}  // namespace hm
