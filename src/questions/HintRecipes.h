#pragma once
// The hints of one question as what makes them rather than as their texts: a scope, a menu key and
// the key's argument texts, or a finished text (the counter pictures). A play's list holds 500
// questions and a child sees a few dozen of them, so a hint's text is made when its question is
// first read (see PackedParams) instead of for every question while the list is built.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

class HintRecipes final {
public:
    // Every hint is one record of Data(), ended by RECORD_MARK; its pieces are led by UNIT_MARK.
    // Neither mark is a character of any hint text or argument.
    static constexpr char RECORD_MARK = '\x1e';
    static constexpr char UNIT_MARK = '\x1f';

    void clear() {
        data.clear();
        count = 0;
    }
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    std::string_view Data() const { return data; }

    // A hint whose text is already made.
    void AddText(std::string_view text);
    // A menu hint: `scope` ("G" or "O<n>"), then the menu key; its arguments follow with AddArgument.
    void BeginMenu(std::string_view scope, std::string_view key);
    void AddArgument(std::string_view text);
    void AddArgument(int value);  // in decimal, as std::to_string writes it

    // The text of hint `i` (from 0).
    std::string Format(size_t i) const;
    // The text of one record without its RECORD_MARK: a finished text as it was given; a menu hint
    // as its scope, ":" and the menu text of its key in the current language, filled with its
    // arguments.
    static std::string FormatRecord(std::string_view record);

private:
    void addField(std::string_view text);

    std::string data;
    uint32_t count = 0;
};

}  // namespace hm
