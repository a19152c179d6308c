#pragma once
// Small question entries written out in full, so each test shows the format it depends on.
#include <string>
#include <vector>

#include "plate/PlateLayout.h"
#include "plate/QuestionPlateModel.h"
#include "questions/QuestionEntry.h"

namespace hm::test {

inline QuestionEntry MakeEntry(const std::vector<float>& xs, const std::vector<float>& ys,
                               const std::vector<std::string>& rows, QuestionParams params) {
    QuestionEntry entry;
    entry.FormatName = "Fixture";
    for (float x : xs) entry.X_Spacings.push_back({x});
    for (float y : ys) entry.Y_Spacings.push_back({y});
    for (const std::string& row : rows) entry.TextFormats.push_back({row});
    entry.QuestionParams = std::move(params);
    return entry;
}

// One unit-wide column per character of the widest row, one unit-high row per row.
inline QuestionEntry MakeEntry(const std::vector<std::string>& rows, QuestionParams params, int columns) {
    return MakeEntry(std::vector<float>(static_cast<size_t>(columns), 1.0f),
                     std::vector<float>(rows.size(), 1.0f), rows, std::move(params));
}

inline PlateLayout Build(const QuestionEntry& entry, float side = 1000) {
    return PlateLayout::Build(entry, side, side);
}

inline std::vector<PlateEventKind> Kinds(const std::vector<PlateEvent>& events) {
    std::vector<PlateEventKind> kinds;
    for (const PlateEvent& event : events) kinds.push_back(event.Kind);
    return kinds;
}

}  // namespace hm::test
