/*
 * Packs a question's values into one string, family by family, and notes where each family's
 * section ends. A section starts where the one before it ends, so the order of adding matters.
 * Unpack splits the sections at their marks again and rebuilds the numbered keys.
 */
#include "questions/PackedParams.h"

#include <cassert>

namespace hm {
namespace {

constexpr char MARK = HintRecipes::RECORD_MARK;
const char* const NAMES[PackedParams::FAMILIES] = {"ANS", "CARRY", "HINT", "IN", "OUT", "SN", "UT"};

}  // namespace

const char* PackedParams::FamilyName(Family family) {
    return NAMES[family];
}

// Gives families skipped since the last add an empty section. Adding ANS and then IN sets the ends
// of CARRY and HINT to the current size, which makes IN's start right.
void PackedParams::open(Family family) {
    assert(family >= added && "families are added once each, in order");
    while (added < family) ends[static_cast<size_t>(added++)] = static_cast<uint32_t>(data.size());
}

void PackedParams::AddValues(Family family, const std::vector<std::string>& values) {
    assert(family != HINT && "hints are added as recipes");
    open(family);
    for (const std::string& value : values) {
        assert(value.find(MARK) == std::string::npos &&
               value.find(HintRecipes::UNIT_MARK) == std::string::npos && "values never hold the marks");
        data += value;
        data += MARK;
    }
    ends[family] = static_cast<uint32_t>(data.size());
    added = family + 1;
}

void PackedParams::AddHints(const HintRecipes& hints) {
    open(HINT);
    data += hints.Data();
    ends[HINT] = static_cast<uint32_t>(data.size());
    added = HINT + 1;
}

std::string_view PackedParams::Section(Family family) const {
    // clear() leaves old numbers in ends, so a family not reached yet is answered without reading
    // them.
    if (family >= added) return {};
    const uint32_t start = family == 0 ? 0 : ends[static_cast<size_t>(family) - 1];
    return std::string_view(data).substr(start, ends[family] - start);
}

size_t PackedParams::RecordCount(std::string_view section) {
    size_t n = 0;
    for (char c : section) n += c == MARK;
    return n;
}

void PackedParams::Unpack(std::vector<std::pair<std::string, std::string>>& items) const {
    std::vector<std::string_view> records;
    for (int f = 0; f < FAMILIES; ++f) {
        const auto family = static_cast<Family>(f);
        const std::string_view section = Section(family);
        records.clear();
        for (size_t start = 0; start < section.size();) {
            const size_t end = section.find(MARK, start);
            records.push_back(section.substr(start, end - start));
            start = end + 1;
        }
        const int n = static_cast<int>(records.size());
        assert(n < 100 && "two-digit indices at most");
        // Indices in the map's own (text) order — "IN1", "IN10", "IN11", "IN2" — so every key
        // goes at the end.
        auto add = [&](int index) {
            const std::string_view record = records[static_cast<size_t>(index - 1)];
            items.emplace_back(NAMES[f] + std::to_string(index),
                               family == HINT ? HintRecipes::FormatRecord(record) : std::string(record));
        };
        // With n = 12 the order is 1, 10, 11, 12, 2 and on to 9. The inner loop adds nothing once
        // lead * 10 exceeds n.
        for (int lead = 1; lead <= 9 && lead <= n; ++lead) {
            add(lead);
            for (int ones = 0; ones <= 9 && lead * 10 + ones <= n; ++ones) add(lead * 10 + ones);
        }
    }
}

}  // namespace hm
