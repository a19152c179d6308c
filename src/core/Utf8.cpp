/*
 * Converts between UTF-8 bytes and code points, and classifies code points for text layout.
 * Decoding and validation share one strict decoder and differ in how they treat a bad byte: Decode
 * substitutes U+FFFD and goes on, IsValid stops. Splitting and counting are built on Decode, so
 * they see the substituted characters too.
 */
#include "core/Utf8.h"

namespace hm::utf8 {
namespace {

// Decodes one character at s[i]; returns its length in bytes (0 for an invalid sequence).
int decodeOne(std::string_view s, size_t i, char32_t& out) {
    // The caller guarantees i < s.size(). out is written only on success.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len;
    char32_t cp;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + static_cast<size_t>(len) > s.size()) return 0;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E3 81 82 starts as 0x3, becomes 0xC1, then 0x3042.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value each length may encode, indexed by len. It rejects overlong forms such as C0
    // 80, whose value 0 fits in one byte.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return len;
}

}  // namespace

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        int len = decodeOne(s, i, cp);
        if (len == 0) {
            out.push_back(0xFFFD);
            // Skip one byte only, so decoding can resume at the next valid lead byte. A lone E3 81
            // therefore gives two U+FFFD.
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<size_t>(len);
        }
    }
    return out;
}

// Expects a valid code point, such as Decode yields; the range is not checked here.
std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) out += Encode(cp);
    return out;
}

// Joining the pieces restores s only if s was valid.
std::vector<std::string> SplitCharacters(std::string_view s) {
    std::vector<std::string> out;
    for (char32_t cp : Decode(s)) out.push_back(Encode(cp));
    return out;
}

// Counts code points, so a combining mark counts separately from its base letter.
size_t Length(std::string_view s) {
    return Decode(s).size();
}

bool IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        int len = decodeOne(s, i, cp);
        if (len == 0) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

// Ideographs beyond U+FFFF are not matched.
bool IsKanji(char32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || cp == 0x3005;
}

bool IsWideCharacter(char32_t cp) {
    return IsKanji(cp) || (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

}  // namespace hm::utf8
