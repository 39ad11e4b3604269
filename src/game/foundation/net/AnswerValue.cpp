/*
 * Reads a parsed JSON answer through a pointer that may be null, so that lookups can be chained
 * without checks. A missing value reads as zero, false or empty, while one of the wrong kind or
 * range is logged and gives `nullopt`, so callers can tell the two apart. The pointers lead into
 * the parsed document, which must outlive them.
 */
#include "game/foundation/net/AnswerValue.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <rapidjson/document.h>

namespace game {

AnswerValue AnswerValue::operator[](const char* name) const {
    if (value && !isObject()) refuse("is no object");
    return {isObject() && value->HasMember(name) ? &(*value)[name] : nullptr, name};
}

AnswerValue AnswerValue::at(std::size_t index) const {
    const bool isArray = value && value->IsArray();
    if (value && !isArray) refuse("is no array");
    // An element keeps the array's key, so that a refusal in the log still names the field.
    return {isArray && index < value->Size() ? value->Begin() + index : nullptr, key};
}

std::vector<AnswerValue> AnswerValue::elements(std::size_t room) const {
    if (!value) return {};
    if (!value->IsArray()) {
        refuse("is no array");
        return {};
    }
    // Too long an array is logged but not rejected: with room for 3, the first 3 of 5 are taken.
    if (value->Size() > room) refuse("has more elements than there is room for");
    std::vector<AnswerValue> result;
    for (std::size_t i = 0; i < std::min<std::size_t>(value->Size(), room); ++i) result.push_back(at(i));
    return result;
}

bool AnswerValue::isObject() const {
    return value && value->IsObject();
}

std::optional<int> AnswerValue::integer(Bounds bounds) const {
    if (!value) return 0;
    if (!value->IsInt()) return refuse("is no integer");
    // Both bounds are themselves allowed.
    if (value->GetInt() < bounds.least || value->GetInt() > bounds.most) return refuse("is out of bounds");
    return value->GetInt();
}

std::optional<float> AnswerValue::real(Bounds bounds) const {
    if (!value) return 0.0f;
    if (!value->IsNumber()) return refuse("is no number");
    // The check uses the double, before the value is narrowed to a float.
    if (value->GetDouble() < bounds.least || value->GetDouble() > bounds.most) return refuse("is out of bounds");
    return value->GetFloat();
}

std::optional<bool> AnswerValue::flag() const {
    if (!value) return false;
    if (!value->IsBool()) return refuse("is no boolean");
    return value->GetBool();
}

std::optional<std::string> AnswerValue::text() const {
    constexpr std::size_t kMostBytes = 1000;
    if (!value) return "";
    if (!value->IsString()) return refuse("is no text");
    if (value->GetStringLength() > kMostBytes) return refuse("is too long");
    // The server would refuse such a nickname when it is uploaded again.
    const std::string text = value->GetString();
    // Invalid bytes do not survive decoding and encoding again unchanged, so a difference reveals
    // them.
    if (engine::utf8::encode(engine::utf8::decode(text)) != text) return refuse("is not UTF-8");
    return text;
}

// Returning `nullopt` lets a reader log and give up in one statement.
std::nullopt_t AnswerValue::refuse(std::string_view reason) const {
    engine::log("not taken from the answer: \"{}\" {}", key, reason);
    return std::nullopt;
}

} // namespace game
