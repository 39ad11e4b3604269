/*
 * Draws names from numbered configuration entries and cleans typed ones. cut and
 * withoutLastCharacter work on decoded characters, so none is split between its bytes.
 */
#include "game/home/rules/Nicknames.h"

#include "engine/formats/PropertyList.h"
#include "engine/text/Utf8.h"
#include "game/foundation/Globe.h"

#include <fmt/core.h>

namespace game::nicknames {
namespace {

const std::string& entry(std::string_view list, int index) {
    return configuration().text(fmt::format("{}{}", list, index));
}

} // namespace

std::string draw() {
    const std::string& surname = entry("xing", Globe::getRandom(kSurnameCount));
    return surname + " " + entry("name", Globe::getRandom(kGivenNameCount));
}

std::string cut(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, [](char32_t character) { return character == U'&' || character < U' '; });
    // Filtering comes first, so dropped characters do not use up the six: "a&bcdefg" becomes
    // "abcdef".
    return utf8::encode(characters.substr(0, kMaxTypedLength));
}

std::string withoutLastCharacter(std::string_view name) {
    std::u32string characters = utf8::decode(name);
    if (!characters.empty()) characters.pop_back();
    return utf8::encode(characters);
}

std::string mask(std::string name) {
    // Each round searches the result of the one before, so the order of the list matters where
    // words overlap.
    for (int i = 0; i < kMaskedWordCount; ++i) name = replace_all(std::move(name), entry("keyword", i), "*");
    return name;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // An empty string is found at every position, and the loop below would never end.
    if (from.empty()) return text;
    // Going on behind the insertion lets `to` contain `from`: "a" to "aa" turns "ba" into "baa"
    // and stops.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace game::nicknames
