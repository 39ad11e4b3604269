/*
 * Converts between UTF-8 and code points with GLib, and collects the characters a project uses.
 * The set in gatherCharacters makes its result sorted and free of duplicates.
 */
#include "bake/art/text/Characters.h"

#include "bake/core/Error.h"

#include <glib.h>

#include <set>

namespace bake {
namespace {

// An empty view may hold a null pointer, so it never reaches GLib.
bool isUtf8(std::string_view text) {
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    if (!isUtf8(text)) fail("the text is not UTF-8");
    std::u32string characters;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        characters += g_utf8_get_char(at);
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    // GLib may write up to 6 bytes and adds no terminator; the count it returns marks the end.
    char bytes[6];
    return {bytes, bytes + g_unichar_to_utf8(character, bytes)};
}

std::u32string gatherCharacters(const Project& project) {
    std::set<char32_t> found;
    for (char32_t character = U' '; character <= U'~'; ++character) found.insert(character);
    for (const auto& folder : {project.code, project.content}) {
        for (const auto& file : filesBelow(folder)) {
            std::string text = readFile(file);
            // Multi-byte sequences contain no byte below 0x80, so they survive whole. This also
            // keeps line breaks and other control characters out of the set.
            std::erase_if(text, [](unsigned char byte) { return byte < 0x80; });
            if (!isUtf8(text)) continue; // not a text file
            for (const char32_t character : decodeUtf8(text)) found.insert(character);
        }
    }
    return {found.begin(), found.end()};
}

} // namespace bake
