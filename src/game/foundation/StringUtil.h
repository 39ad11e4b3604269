#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Converts between GB2312 and UTF-8 and cuts UTF-8 text into characters. The game's own texts are UTF-8 already.
class StringUtil {
public:
    StringUtil() = delete;

    /// Zeroes `out` and converts into it; 0 on success, -1 on any failure.
    static int code_convert(const char* from, const char* to, const char* in, std::size_t inLength, char* out,
                            std::size_t outLength);
    /// Both give an empty string, never a partial one, for text that does not convert.
    static std::string GBKToUTF(std::string_view text);
    static std::string UTFToGBK(std::string_view text);

    static int Str2Int(std::string_view text);
    static std::string Int2Str(int value);
    /// After each find it skips one byte, whatever the separator's length.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    /// These two take every byte from 0x80 up as the start of a three-byte character.
    static int getStringLength(std::string_view text);
    static std::vector<std::string> getString(std::string_view text);

    /// These two take a character's length from its first byte.
    static std::vector<std::string> parseUTF8(std::string_view text);
    /// Characters `from` to `to` - 1, as far as the text has them; empty when `to` exceeds its length in bytes.
    static std::string subUTF8(std::string_view text, int from, int to);
};

} // namespace game
