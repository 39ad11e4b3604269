/*
 * Reads JSON resources through small views that check the kind of a value before they hand it out.
 * `readFile` parses the bytes and lends the root to a callback. From there, lookups give further
 * views into the same document, and a failed check throws an error that `readFile` catches and
 * reports against the file.
 */
#include "engine/formats/Json.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/JsonText.h"

#include <rapidjson/error/en.h>

#include <cmath>

namespace engine {

constexpr double kLargestNumber = 1e7;

bool Json::readFile(std::string_view file, const std::function<void(Json)>& use) {
    const auto bytes = files::read(file);
    if (!bytes) return false;
    try {
        const rapidjson::Document document = parseJson(*bytes);
        if (document.HasParseError()) throw Error(rapidjson::GetParseError_En(document.GetParseError()));
        // The document lives on this stack frame and views only point into it, so `use` must copy
        // out what it wants to keep.
        use(Json(document, "the file"));
        return true;
    } catch (const Error& error) {
        reportFault(file, error.what());
        return false;
    }
}

void Json::require(bool isSound, std::string_view expected) const {
    // A text where a number belongs, under the member `z`, gives "z: expected a number".
    if (!isSound) throw Error(fmt::format("{}: expected {}", name, expected));
}

bool Json::has(const char* member) const {
    return value->IsObject() && value->HasMember(member);
}

Json Json::operator[](const char* member) const {
    require(has(member), member);
    return {(*value)[member], member};
}

std::vector<Json> Json::items() const {
    require(value->IsArray(), "a list");
    std::vector<Json> all;
    all.reserve(value->Size());
    // Entries have no name of their own, so they carry the list's into the fault.
    for (const auto& entry : value->GetArray()) all.push_back({entry, name});
    return all;
}

Json Json::item(size_t position) const {
    require(value->IsArray() && position < value->Size(), "a longer list");
    return {(*value)[static_cast<rapidjson::SizeType>(position)], name};
}

std::string Json::text() const {
    require(value->IsString(), "a text");
    return value->GetString();
}

bool Json::flag() const {
    require(value->IsBool(), "true or false");
    return value->GetBool();
}

float Json::number() const {
    require(value->IsNumber() && std::abs(value->GetDouble()) <= kLargestNumber, "a number");
    return value->GetFloat();
}

size_t Json::index(size_t count) const {
    // With a `count` of 0 no index passes, so an empty list throws here.
    require(value->IsUint() && value->GetUint() < count, "an index within range");
    return value->GetUint();
}

Rect Json::rect(size_t first) const {
    return {item(first).number(), item(first + 1).number(), item(first + 2).number(), item(first + 3).number()};
}

} // namespace engine
