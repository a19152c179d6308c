/*
 * Lays a ParentReport out on a card, from top to bottom. The constructor builds what stays: title,
 * content view and close button. Each Show stores the report, destroys the old rows and builds new
 * ones, with `y` carrying the height used so far from one section to the next. The chart's painter
 * reads the stored report whenever it draws, so the report and the rows have to be replaced
 * together, as Show does.
 */
#include "services/ParentPage.h"

#include <algorithm>
#include <cstdio>

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "services/GameCardSource.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CARD_WIDTH = 1000;
constexpr float CARD_HEIGHT = 1800;
// Leaves a margin of 50 on each side of the card.
constexpr float INNER = CARD_WIDTH - 100;

// Places a label by the middle of its top edge: `at` counts sideways from the parent's middle, so
// left columns have a negative x, and down from the parent's top.
Label& text(View& parent, const std::string& name, const std::string& s, Vec2 at, Vec2 size, float maxSize,
            HAlign h = HAlign::Left, Color colour = BROWN) {
    Label& l = parent.AddChild<Label>(name, s);
    l.Place({0.5f, 0}, {0.5f, 0}, at, size);
    l.BestFit = true;
    l.MaxSize = maxSize;
    l.H = h;
    l.TextColor = colour;
    l.ProportionalFigures = true;  // "7.1 s" and "9 / 4 (34)" are read, not lined up
    return l;
}

// Takes a share from 0 to 1 and rounds to whole percents: 0.666 gives "67%". snprintf cuts a text
// that would not fit rather than write past the buffer.
std::string percent(double share) {
    char s[16];
    std::snprintf(s, sizeof s, "%.0f%%", share * 100);
    return s;
}

std::string seconds(double value) {
    char s[16];
    std::snprintf(s, sizeof s, "%.1f s", value);
    return s;
}

}  // namespace

ParentPage::ParentPage() : Dialog("ParentPage") {
    ShapeView& card = AddShadeAndCard(48, PAPER);
    card.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {CARD_WIDTH, CARD_HEIGHT});
    title = &text(card, "Title", "", {0, 40}, {INNER, 110}, 72, HAlign::Center);
    content = &card.AddChild<View>("Content");
    content->Stretch();
    CloseButton = &card.AddChild<RoundedButton>("CloseButton", "", KEY_FACE);
    CloseButton->Place({0.5f, 1}, {0.5f, 1}, {0, -40}, {420, 130});
    CloseButton->OnClickedHandler = [this] { Close(); };
}

// Show hangs its headings, chips and chart under the one view listed here. The list is emptied as
// well, or the next call would destroy the same view twice.
void ParentPage::clearRows() {
    for (View* v : rows) v->Destroy();
    rows.clear();
}

void ParentPage::Show(ParentReport r) {
    report = std::move(r);
    clearRows();
    MenuStringManager& strings = MenuStringManager::Instance();
    // Looked up at each Show and not in the constructor, so a language changed in between is
    // followed.
    title->SetText(strings.GetString("PARENT_PAGE_TITLE"));
    CloseButton->Caption->SetText(strings.GetString("CLOSE"));
    View& page = content->AddChild<View>("Rows");
    page.Stretch();
    rows.push_back(&page);

    // Per grade: cleared and mastered out of the grade's courses.
    float y = 170;
    text(page, "GradesHeading", strings.GetString("PARENT_PAGE_GRADES"), {0, y}, {INNER, 60}, 44);
    y += 70;
    const float gradeWidth = INNER / 3;
    for (size_t i = 0; i < report.Grades.size(); ++i) {
        const ParentReport::GradeRow& g = report.Grades[i];
        // Three columns around the card's middle: gradeWidth is 300, so x is -300, 0 and 300, and
        // each further three grades start a row 110 lower.
        const float x = -INNER / 2 + gradeWidth * (static_cast<float>(i % 3) + 0.5f);
        const float rowY = y + static_cast<float>(i / 3) * 110;
        ShapeView& chip = page.AddChild<ShapeView>("Grade" + std::to_string(i + 1));
        chip.Place({0.5f, 0}, {0.5f, 0}, {x, rowY}, {gradeWidth - 20, 96});
        chip.FillColor = CARD;
        chip.Radii = CornerRadii::All(24);
        text(chip, "Name", strings.GetString(ParamTable::GradeToKey(g.Grade)), {0, 4}, {gradeWidth - 40, 44},
             36, HAlign::Center);
        text(chip, "Figures",
             std::to_string(g.Cleared) + " / " + std::to_string(g.Mastered) + "  (" +
                 std::to_string(g.Courses) + ")",
             {0, 48}, {gradeWidth - 40, 42}, 34, HAlign::Center, GREEN);
    }
    // Adding 2 before dividing rounds up to whole rows: four or six grades take two rows, 220 plus
    // the gap of 30; no grades take only the gap.
    y += 110 * static_cast<float>((report.Grades.size() + 2) / 3) + 30;

    // The weakest types, each with the course that trains it.
    text(page, "TypesHeading", strings.GetString("PARENT_PAGE_TYPES"), {0, y}, {INNER, 60}, 44);
    y += 70;
    if (report.Types.empty()) {
        text(page, "NoPlays", strings.GetString("PARENT_PAGE_NO_PLAYS"), {0, y}, {INNER, 60}, 40);
        y += 80;
    }
    // ParentReport::Build sorts the weakest first, so cutting the list here keeps the weakest
    // types.
    for (size_t i = 0; i < std::min(report.Types.size(), MAX_TYPE_ROWS); ++i) {
        const ParentReport::TypeRow& t = report.Types[i];
        ShapeView& row = page.AddChild<ShapeView>("Type" + std::to_string(i + 1));
        row.Place({0.5f, 0}, {0.5f, 0}, {0, y}, {INNER, 112});
        row.FillColor = CARD;
        row.Radii = CornerRadii::All(24);
        // The title key is empty when no course in the catalogue trains the type; the type's own
        // name is shown then.
        const std::string course =
            t.CourseTitleKey.empty() ? t.Type
                                     : strings.GetString(ParamTable::GradeToKey(t.CourseGrade)) + "  " +
                                           GameCardSource::CourseLine(t.CourseTitleKey, t.CourseSubTitleKey);
        text(row, "Course", course, {0, 6}, {INNER - 40, 50}, 38);
        // The colour goes by the unrounded share: 0.797 is printed as "80%" but still gets the
        // coral, while exactly 0.8 is green.
        text(row, "Figures",
             std::to_string(t.Answered) + " " + strings.GetString("PARENT_PAGE_ANSWERED") + "   " +
                 strings.GetString("PARENT_PAGE_ACCURACY") + " " + percent(t.Accuracy) + "   " +
                 strings.GetString("PARENT_PAGE_MEDIAN") + " " + seconds(t.MedianSeconds),
             {0, 58}, {INNER - 40, 46}, 34, HAlign::Left, t.Accuracy < 0.8 ? CORAL_EDGE : GREEN);
        y += 124;
    }
    y += 20;

    // Minutes per day, the last fourteen days, today on the right.
    text(page, "MinutesHeading", strings.GetString("PARENT_PAGE_MINUTES"), {0, y}, {INNER, 60}, 44);
    y += 70;
    // The chart takes what is left above the close button, whose height of 130, distance of 40
    // from the edge and a gap of 30 make up the 200. Six grades and five types bring y to 1270,
    // which leaves 330; the floor of 220 holds when y goes further down.
    const float chartHeight = std::max(220.0f, CARD_HEIGHT - 200 - y);
    ShapeView& chart = page.AddChild<ShapeView>("MinutesChart");
    chart.Place({0.5f, 0}, {0.5f, 0}, {0, y}, {INNER, chartHeight});
    chart.FillColor = CARD;
    chart.Radii = CornerRadii::All(24);
    // Starting at ten keeps a short day looking short, 5 minutes filling half the height at most,
    // and keeps the divisions by `most` from dividing by zero.
    int most = 10;
    for (const ParentReport::Day& d : report.Days) most = std::max(most, d.Minutes);
    const size_t n = report.Days.size();
    // The lower limit of 1 avoids a division by zero for a report without days; fourteen days get
    // about 61 each.
    const float slot = (INNER - 40) / static_cast<float>(std::max<size_t>(n, 1));
    const float barTop = 50, barBottom = chartHeight - 56;
    // The measures are captured by value because these locals are gone by the time the chart is
    // drawn.
    chart.Painter = [this, most, slot, barTop, barBottom](ShapeBuilder& sb, const Rect& r,
                                                          const Color& tint) {
        sb.StrokeLine({r.X + 20, r.Y + barBottom}, {r.X + r.W - 20, r.Y + barBottom}, 3,
                      GRID.WithAlpha(0.3f) * tint);
        for (size_t i = 0; i < report.Days.size(); ++i) {
            const float h =
                (barBottom - barTop) * static_cast<float>(report.Days[i].Minutes) / static_cast<float>(most);
            // A margin of 0.18 on either side and a bar of 0.64 fill the slot exactly.
            const float x = r.X + 20 + slot * static_cast<float>(i) + slot * 0.18f;
            const bool today = i + 1 == report.Days.size();
            // A day without play gets no bar. The corner radius is held to half the height, which
            // matters for bars lower than 24.
            if (h > 0)
                sb.FillRoundedRect(x, r.Y + barBottom - h, slot * 0.64f, h,
                                   CornerRadii::All(std::min(12.0f, h / 2)), (today ? CORAL : SKY) * tint);
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const ParentReport::Day& d = report.Days[i];
        // Labels are placed from the chart's middle, while the painter counts from its left edge
        // plus 20. Both give the same centre for slot i, so a change to one formula needs the same
        // change in the other.
        const float cx = -(INNER - 40) / 2 + slot * (static_cast<float>(i) + 0.5f);
        Label& day = chart.AddChild<Label>("Day" + std::to_string(i + 1), std::to_string(d.Date.Day));
        day.Place({0.5f, 1}, {0.5f, 1}, {cx, -8}, {slot, 40});
        day.FontSize = 28;
        if (d.Minutes > 0) {
            const float h = (barBottom - barTop) * static_cast<float>(d.Minutes) / static_cast<float>(most);
            Label& value =
                chart.AddChild<Label>("Minutes" + std::to_string(i + 1), std::to_string(d.Minutes));
            // Hung by its bottom edge, 4 above the top of the bar, whose height `h` repeats the
            // painter's formula.
            value.Place({0.5f, 0}, {0.5f, 1}, {cx, barBottom - h - 4}, {slot, 36});
            value.FontSize = 28;
            value.TextColor = BROWN;
        }
    }
}

}  // namespace hm
