#include "engine/formats/JsonText.h"

#include <cstring>

namespace engine {
namespace {

/// RapidJSON 1.1 overflows on an exponent near the lowest int, and then reads far outside its table of powers.
bool hasWildExponent(const std::string& text) {
    constexpr std::size_t kMostDigits = 4;
    bool isQuoted = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char last = text[i - 1];
        if (last == '"') isQuoted = !isQuoted;
        if (last == '\\') ++i;
        if (!isQuoted && (last == 'e' || last == 'E') && text[i] == '-' &&
            std::strspn(&text[i + 1], "0123456789") > kMostDigits)
            return true;
    }
    return false;
}

} // namespace

rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    // Iterative, so that no depth of brackets can overflow the stack. The question mark is sure to fail.
    document.Parse<rapidjson::kParseIterativeFlag>(hasWildExponent(text) ? "?" : text.c_str());
    return document;
}

} // namespace engine
