/*
 * Reads typed attribute values from pugixml elements and turns nodes back into text. Numbers and
 * pairs go through parsed, which gets the raw text from textOf, where a missing attribute fails,
 * and runs the parser under a label made of element and attribute. The number and pair readers
 * with a fallback test for presence first, so the fallback never stands in for a malformed value.
 */
#include "bake/core/Xml.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

template <class Parse>
auto parsed(pugi::xml_node element, const char* attribute, Parse parse) {
    const std::string text = textOf(element, attribute);
    return within(fmt::format("<{} {}>", element.name(), attribute), [&] { return parse(text); });
}

} // namespace

// "3" gives {3, 3}, since front and back are then the same element, and "3,4" gives {3, 4}. The
// emptiness test has to come first, as front and back need an element.
Pair toPair(std::string_view text) {
    const auto numbers = toNumbers(text);
    if (numbers.empty() || numbers.size() > 2) fail("\"{}\" is not a pair of numbers", text);
    return {numbers.front(), numbers.back()};
}

std::string textOf(pugi::xml_node element, const char* attribute) {
    if (!element.attribute(attribute)) fail("<{}> needs \"{}\"", element.name(), attribute);
    return element.attribute(attribute).value();
}

// An attribute that is present but empty yields an empty string, not the fallback.
std::string textOf(pugi::xml_node element, const char* attribute, std::string_view fallback) {
    return element.attribute(attribute) ? textOf(element, attribute) : std::string(fallback);
}

double numberOf(pugi::xml_node element, const char* attribute) {
    return parsed(element, attribute, toNumber);
}

double numberOf(pugi::xml_node element, const char* attribute, double fallback) {
    return element.attribute(attribute) ? numberOf(element, attribute) : fallback;
}

Pair pairOf(pugi::xml_node element, const char* attribute) {
    return parsed(element, attribute, toPair);
}

Pair pairOf(pugi::xml_node element, const char* attribute, Pair fallback) {
    return element.attribute(attribute) ? pairOf(element, attribute) : fallback;
}

// pugixml judges by the first character: 1, t, T, y and Y mean true, and other text reads as false
// without a fault.
bool flagOf(pugi::xml_node element, const char* attribute, bool fallback) {
    return element.attribute(attribute).as_bool(fallback);
}

bool isNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

// Text inside child elements is left out: a<b>x</b>c with separator "|" gives "a|c".
std::string innerText(pugi::xml_node element, std::string_view separator) {
    std::vector<std::string> runs;
    for (const auto child : element) {
        if (child.type() != pugi::node_element) runs.emplace_back(child.value());
    }
    return fmt::to_string(fmt::join(runs, separator));
}

void setAttribute(pugi::xml_node element, const char* attribute, const std::string& value) {
    auto existing = element.attribute(attribute);
    (existing ? existing : element.append_attribute(attribute)).set_value(value.c_str());
}

void allowAttributes(pugi::xml_node element, std::string_view names) {
    const auto allowed = words(names);
    for (const auto attribute : element.attributes()) {
        if (std::ranges::count(allowed, attribute.name()) == 0) {
            fail("<{}> has no attribute \"{}\"", element.name(), attribute.name());
        }
    }
}

std::string toXml(pugi::xml_node node) {
    std::ostringstream stream;
    // Raw format adds no indentation or line breaks, so innerXml can join the pieces without
    // bringing in new white space.
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

std::string innerXml(pugi::xml_node element) {
    std::string xml;
    for (const auto child : element) xml += toXml(child);
    return xml;
}

} // namespace bake
