/*
 * Damages a JSON text by replacing one to three of its values and printing the rest as it was.
 * mutateJson parses the text, pickVictim chooses the nodes, and write prints the tree again,
 * asking replacementFor for text wherever it meets a chosen node. Victims are known by their
 * address, so the document must not change between the choice and the writing.
 */
#include "fuzz/Mutations.h"

#include "engine/formats/JsonText.h"

#include <fmt/format.h>
#include <rapidjson/writer.h>

#include <set>

using rapidjson::Value;

namespace fuzz {
namespace {

constexpr std::string_view kOtherTypes[] = {"null", "true", "false", "[]", "{}", "[[]]", "\"7\"", "7"};
constexpr std::size_t kHugeTextBytes = 300'000;

std::string jsonOf(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

std::string quoted(std::string_view text) {
    return jsonOf(Value(text.data(), static_cast<rapidjson::SizeType>(text.size())));
}

/// Walks down from the root, so that a long list draws no more fire than its small neighbours.
const Value* pickVictim(const Value& value, Dice& dice) {
    const std::size_t size = value.IsArray() ? value.Size() : value.IsObject() ? value.MemberCount() : 0;
    // A scalar or an empty container ends the walk, and so does one in ten of the containers on
    // the way, which is then replaced as a whole.
    if (size == 0 || dice.oneIn(10)) return &value;
    const std::size_t index = dice.below(size);
    return pickVictim(value.IsArray() ? value.Begin()[index] : value.MemberBegin()[index].value, dice);
}

// The array must not be empty, as its size is a divisor. [1,2,3] becomes its first 0 to 2
// elements, or 1,2,3,1,2 and so on up to 5000 elements or the byte limit.
std::string resized(const Value& array, Dice& dice) {
    std::string elements;
    const std::size_t count = dice.oneIn(2) ? dice.below(array.Size()) : 5000;
    for (std::size_t i = 0; i < count && elements.size() < kHugeTextBytes; ++i)
        elements += (i == 0 ? "" : ",") + jsonOf(array.Begin()[i % array.Size()]);
    return '[' + elements + ']';
}

std::string replacementFor(const Value& value, Dice& dice) {
    // Valid syntax, but nested so deep that a parser which recurses without a limit runs out of
    // stack.
    if (dice.oneIn(50)) return std::string(kHugeTextBytes, '[') + std::string(kHugeTextBytes, ']');
    if (dice.oneIn(6)) return std::string(dice.pick(kOtherTypes));
    if (value.IsBool()) return value.GetBool() ? "false" : "true";
    if (value.IsString()) return quoted(absurdText(dice));
    if (value.IsArray() && !value.Empty()) return resized(value, dice);
    return value.IsObject() ? "{}" : absurdNumber(dice);
}

/// Writes by hand, since a document could not hold every replacement.
std::string write(const Value& value, const std::set<const Value*>& victims, Dice& dice) {
    // The children of a victim are not visited, so a second victim inside it has no effect.
    if (victims.contains(&value)) return replacementFor(value, dice);
    std::vector<std::string> parts;
    if (value.IsArray()) {
        for (const Value& element : value.GetArray()) parts.push_back(write(element, victims, dice));
        return fmt::format("[{}]", fmt::join(parts, ","));
    }
    if (!value.IsObject()) return jsonOf(value);
    for (const auto& member : value.GetObject())
        parts.push_back(jsonOf(member.name) + ':' + write(member.value, victims, dice));
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

} // namespace

// Asks the engine's own parser, which need not accept the same texts as the plain one used below.
bool isJson(const std::string& text) {
    return !engine::parseJson(text).HasParseError();
}

std::string mutateJson(const std::string& json, Dice& dice) {
    rapidjson::Document document;
    if (document.Parse(json.c_str()).HasParseError()) return mutateBytes(json, dice);
    std::set<const Value*> victims;
    // A node picked twice is in the set once, so there may be fewer replacements than edits.
    for (std::size_t edits = 1 + dice.below(3); edits > 0; --edits) victims.insert(pickVictim(document, dice));
    return write(document, victims, dice);
}

} // namespace fuzz
