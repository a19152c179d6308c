/*
 * Appends hints to one string as marked records and later turns a chosen record back into text. A
 * record begins with a kind letter and gets its end mark at once, so the string is complete after
 * every call; AddArgument takes the mark off the last record, adds a field and puts it back.
 */
#include "questions/HintRecipes.h"

#include <cassert>
#include <charconv>
#include <vector>

#include "text/MenuStringManager.h"

namespace hm {
namespace {

constexpr char TEXT_KIND = 'T';
constexpr char MENU_KIND = 'M';

}  // namespace

void HintRecipes::addField(std::string_view text) {
    assert(text.find(UNIT_MARK) == std::string_view::npos &&
           text.find(RECORD_MARK) == std::string_view::npos && "hint pieces never hold the marks");
    data += UNIT_MARK;
    data += text;
}

void HintRecipes::AddText(std::string_view text) {
    data += TEXT_KIND;
    addField(text);
    data += RECORD_MARK;
    ++count;
}

void HintRecipes::BeginMenu(std::string_view scope, std::string_view key) {
    data += MENU_KIND;
    addField(scope);
    addField(key);
    data += RECORD_MARK;
    ++count;
}

void HintRecipes::AddArgument(std::string_view text) {
    assert(!data.empty() && data.back() == RECORD_MARK && "an argument follows its menu hint");
    data.pop_back();
    addField(text);
    data += RECORD_MARK;
}

void HintRecipes::AddArgument(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars has room.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AddArgument(std::string_view(digits, static_cast<size_t>(end - digits)));
}

std::string HintRecipes::Format(size_t i) const {
    assert(i < count);
    size_t start = 0;
    // Each pass moves start past one more mark, so i = 2 skips two records and the cost grows with
    // i.
    for (size_t k = 0; k < i; ++k) start = data.find(RECORD_MARK, start) + 1;
    return FormatRecord(std::string_view(data).substr(start, data.find(RECORD_MARK, start) - start));
}

std::string HintRecipes::FormatRecord(std::string_view record) {
    std::vector<std::string_view> fields;
    for (size_t at = record.find(UNIT_MARK); at != std::string_view::npos;) {
        const size_t next = record.find(UNIT_MARK, at + 1);
        fields.push_back(record.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        at = next;
    }
    if (!record.empty() && record.front() == TEXT_KIND && fields.size() == 1) return std::string(fields[0]);
    assert(!record.empty() && record.front() == MENU_KIND && fields.size() >= 2);
    // With asserts disabled, a record lacking scope or key comes back as it stands instead of
    // being indexed past its fields.
    if (fields.size() < 2) return std::string(record);
    std::string hint(fields[0]);
    hint += ':';
    const std::vector<std::string> args(fields.begin() + 2, fields.end());
    MenuStringManager::Instance().AppendString(hint, std::string(fields[1]), args);
    return hint;
}

}  // namespace hm
