/*
 * Splits a body of `key=value` pairs joined by `&` into a map and hands out single fields, checked
 * for the kind asked for. The accessors all start from `text`, and a fault in a field ends in
 * `refuse`.
 */
#include "server/protocol/Form.h"

#include "server/protocol/Answer.h"

#include <fmt/format.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <charconv>

namespace server {
namespace {

bool isPlainText(std::string_view bytes) {
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    // The stream yields zeros past its end, so a character cut short there fails to decode.
    while (stream.Tell() < bytes.size()) {
        unsigned character = 0;
        if (!rapidjson::UTF8<>::Decode(stream, &character) || character < ' ') return false;
    }
    return true;
}

} // namespace

Form::Form(std::string_view body) {
    if (!isPlainText(body)) throw Refusal{Result::Malformed, "the body is not UTF-8 text"};
    while (!body.empty()) {
        const std::string_view field = body.substr(0, body.find('&'));
        // Only the first `=` divides: "a=b=c" gives `a` the value "b=c". A piece without one is
        // skipped, and of a repeated key the first value stays.
        if (const auto equals = field.find('='); equals != field.npos)
            fields.emplace(field.substr(0, equals), field.substr(equals + 1));
        // The last field has no `&` behind it, hence the minimum: "a=1&b=2" loses 4 bytes, then
        // the remaining 3.
        body.remove_prefix(std::min(field.size() + 1, body.size()));
    }
}

const std::string& Form::text(std::string_view key) const {
    const auto found = fields.find(key);
    if (found == fields.end()) refuse(key);
    return found->second;
}

const std::string& Form::name(std::string_view key, std::size_t maxBytes) const {
    const std::string& value = text(key);
    if (value.empty() || value.size() > maxBytes) refuse(key);
    return value;
}

int Form::number(std::string_view key, int most) const {
    const std::string& digits = text(key);
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Empty and overflowing digits set `error`; "12x" and "1e+06" stop before the end.
    if (error != std::errc() || stop != end || value < 0 || value > most) refuse(key);
    return value;
}

bool Form::flag(std::string_view key) const {
    const std::string& value = text(key);
    if (value != "true" && value != "false") refuse(key);
    return value == "true";
}

void Form::refuse(std::string_view key) {
    throw Refusal{Result::Malformed, fmt::format("missing or bad field: {}", key)};
}

} // namespace server
