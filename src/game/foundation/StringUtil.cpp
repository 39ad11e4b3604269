/*
 * Converts encodings through iconv and cuts UTF-8 text into strings of one character each. Both
 * ways of cutting share `splitCharacters` and differ only in how they read a length from the first
 * byte. The number helpers pass straight on to `Globe`.
 */
#include "game/foundation/StringUtil.h"

#include "game/foundation/Globe.h"

#include <iconv.h>

#include <algorithm>
#include <bit>

namespace game {
namespace {

std::string convert(const char* from, const char* to, std::string_view text) {
    // Two GB2312 bytes become at most three in UTF-8 and the other direction does not grow, so the
    // zeroed buffer keeps a terminator after the result.
    std::string buffer(2 * (text.size() + 1), '\0');
    if (StringUtil::code_convert(from, to, text.data(), text.size(), buffer.data(), buffer.size()) != 0) return {};
    return buffer.c_str();
}

std::vector<std::string> splitCharacters(std::string_view text, int (*lengthOf)(unsigned char lead)) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        // `substr` stops at the end of the text, so a cut-off last character comes out short.
        // `lengthOf` must return at least 1, or the loop would not advance.
        characters.emplace_back(text.substr(0, lengthOf(text.front())));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

} // namespace

int StringUtil::code_convert(const char* from, const char* to, const char* in, std::size_t inLength, char* out,
                             std::size_t outLength) {
    std::fill_n(out, outLength, '\0');
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return -1;
    char* source = const_cast<char*>(in); // iconv only advances the pointer
    const bool failed = iconv(converter, &source, &inLength, &out, &outLength) == static_cast<std::size_t>(-1);
    iconv_close(converter);
    return failed ? -1 : 0;
}

std::string StringUtil::GBKToUTF(std::string_view text) {
    return convert("gb2312", "utf-8", text);
}

std::string StringUtil::UTFToGBK(std::string_view text) {
    return convert("utf-8", "gb2312", text);
}

int StringUtil::Str2Int(std::string_view text) {
    return Globe::stringToInt(text);
}

std::string StringUtil::Int2Str(int value) {
    return Globe::intToString(value);
}

std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // "a,,b" split at "," gives "a", "" and "b". An empty separator skips the loop and gives the
    // whole text as one part.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        parts.emplace_back(text.substr(0, at));
    parts.emplace_back(text);
    return parts;
}

int StringUtil::getStringLength(std::string_view text) {
    return static_cast<int>(getString(text).size());
}

std::vector<std::string> StringUtil::getString(std::string_view text) {
    return splitCharacters(text, [](unsigned char lead) { return lead < 0x80 ? 1 : 3; });
}

std::vector<std::string> StringUtil::parseUTF8(std::string_view text) {
    // The leading one bits give the length: 0xE4 has three. A stray 0x80 has one and is raised to
    // 2; 0xFF has eight and is lowered to 7.
    return splitCharacters(
        text, [](unsigned char lead) { return lead < 0x80 ? 1 : std::clamp(std::countl_one(lead), 2, 7); });
}

std::string StringUtil::subUTF8(std::string_view text, int from, int to) {
    // Two three-byte characters make 6 bytes: `to` = 3 passes and gives both, while 7 gives an
    // empty string.
    if (to < from || to > std::ssize(text)) return {};
    const auto characters = parseUTF8(text);
    std::string part;
    for (int i = std::max(from, 0); i < to && i < std::ssize(characters); ++i) part += characters[i];
    return part;
}

} // namespace game
