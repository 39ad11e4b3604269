#include "server/protocol/ParseJson.h"

#include <string_view>

namespace server {
namespace {

// Iterative, so that no depth of brackets can overflow the stack.
constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// RapidJSON 1.1 overflows on an exponent near the lowest int, and then reads far outside its table of powers. So a
/// first pass looks at the numbers as text.
struct ExponentCheck : rapidjson::BaseReaderHandler<> {
    static constexpr std::size_t kLongestExponent = std::string_view("e-0308").size();

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        const std::size_t exponent = std::string_view(digits, length).find_first_of("eE");
        return exponent == std::string_view::npos || length - exponent <= kLongestExponent;
    }
};

} // namespace

rapidjson::ParseResult parseJson(const std::string& text, rapidjson::Document& document) {
    rapidjson::StringStream stream(text.c_str());
    ExponentCheck check;
    const auto result = rapidjson::Reader().Parse<kFlags | rapidjson::kParseNumbersAsStringsFlag>(stream, check);
    if (!result.IsError()) document.Parse<kFlags>(text.c_str());
    return result;
}

} // namespace server
