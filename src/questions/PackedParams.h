#pragma once
// The texts of one question as the generator made them, packed into one string until the question
// is read. A play's list holds 500 questions of up to ~50 keys each and a child sees a few dozen;
// spread over 500 maps the keys and texts of a list take megabytes, packed they take a few hundred
// bytes a question, which a reused list entry refills without allocating.
//
// Each family of keys ("ANS", "CARRY", "HINT", "IN", "OUT", "SN", "UT") is one section of values in
// index order, every value ended by HintRecipes::RECORD_MARK; the HINT section holds the hints'
// records (HintRecipes). The sections come in the order of the keys, which is the map's order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "questions/HintRecipes.h"

namespace hm {

class PackedParams final {
public:
    enum Family : uint8_t { ANS, CARRY, HINT, IN, OUT, SN, UT };
    static constexpr int FAMILIES = 7;
    static const char* FamilyName(Family family);

    void clear() {
        data.clear();
        added = 0;
    }
    // True when no family holds a value.
    bool empty() const { return data.empty(); }

    // Appends one family's values; every family is added once, in the order of the enum.
    void AddValues(Family family, const std::vector<std::string>& values);
    void AddHints(const HintRecipes& hints);

    // The records of a family, each ended by HintRecipes::RECORD_MARK.
    std::string_view Section(Family family) const;
    static size_t RecordCount(std::string_view section);

    // The map's items: key (family and index) and text, in the map's (text) order of keys, hints
    // formatted in the current language.
    void Unpack(std::vector<std::pair<std::string, std::string>>& items) const;

private:
    void open(Family family);

    std::string data;
    std::array<uint32_t, FAMILIES> ends{};  // end of each family's section in `data`
    int added = 0;                          // families added so far
};

}  // namespace hm
