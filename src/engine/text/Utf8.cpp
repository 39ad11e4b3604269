/*
 * Converts between UTF-8 and whole code points, leaving out what is not valid. Both directions
 * share the length table and isCharacter, so they agree on what a character is.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLeadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0xE4 is 11100100, so 3 bytes. A count of 1 is a
        // stray continuation byte and is skipped.
        const int length = std::countl_one(lead);
        if (length == 0) characters += lead;
        if (length < 2 || length > 4) continue;

        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that does not continue the sequence and leaves it unread, so a broken
        // sequence does not swallow the next character.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        // Refuses overlong forms: 0xC0 0x80 gives 0, below the 0x80 that two bytes need.
        if (read == length && code >= kSmallestOfLength[length] && isCharacter(code)) characters += code;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        if (!isCharacter(code)) continue;
        int length = 1;
        while (length < 4 && code >= kSmallestOfLength[length + 1]) ++length;
        // U+00E9 takes two bytes: 0xC0 | 3 is 0xC3, then 0x80 | 0x29 is 0xA9.
        text += static_cast<char>(kLeadOfLength[length] | (code >> (6 * (length - 1))));
        for (int left = length - 2; left >= 0; --left) text += static_cast<char>(0x80 | ((code >> (6 * left)) & 0x3F));
    }
    return text;
}

} // namespace engine::utf8
