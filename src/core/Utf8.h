#pragma once
// UTF-8 helpers: plate rows, readings and player names are split per character, not per byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm::utf8 {

// Code points of s; invalid bytes become U+FFFD so a bad text never stops a layout.
std::vector<char32_t> Decode(std::string_view s);
std::string Encode(char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);
// One string per character.
std::vector<std::string> SplitCharacters(std::string_view s);
size_t Length(std::string_view s);
bool IsValid(std::string_view s);
// CJK ideographs, kana and full-width forms: the text wraps per character there.
bool IsWideCharacter(char32_t cp);
bool IsKanji(char32_t cp);

}  // namespace hm::utf8
