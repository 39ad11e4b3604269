/*
 * Builds XML property lists from two notations that may be mixed in one element: lines of text and
 * typed child elements. The nesting of the source is followed by recursion, and in a dictionary
 * each value is written directly after its key, since the format pairs them by position alone.
 */
#include "bake/art/PropertyList.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <set>
#include <sstream>

namespace bake {
namespace {

// A written backslash and n become a real line break. Trimming comes first, so a break written
// that way at either end survives.
void addText(pugi::xml_node container, const char* type, std::string_view text) {
    container.append_child(type).text() = replaceAll(trim(text), "\\n", "\n").c_str();
}

/// Fills a `<dict>` or an `<array>`.
void addEntries(pugi::xml_node container, pugi::xml_node source) {
    // One set per container: a nested dictionary may use a key of its parent again.
    std::set<std::string> keys;
    const bool isKeyed = isNamed(container, "dict");
    const auto addKey = [&](std::string_view key) {
        if (!keys.insert(trim(key)).second) fail("the key \"{}\" is used twice", trim(key));
        addText(container, "key", key);
    };
    for (const auto child : source) {
        // An element node has an empty value in pugixml; its content is handled below.
        for (const auto& line : lines(child.value())) {
            const size_t equals = line.find('=');
            if (isKeyed && equals == std::string::npos) fail("\"{}\" is not \"key = value\"", line);
            if (isKeyed) addKey(line.substr(0, equals));
            // Only the first equals sign splits, so "a = b = c" gives the key a and the value "b =
            // c". In an array the whole line is the value.
            addText(container, "string", isKeyed ? line.substr(equals + 1) : line);
        }
        if (child.type() != pugi::node_element) continue;
        if (isKeyed) addKey(textOf(child, "key"));
        if (isNamed(child, "dict") || isNamed(child, "array")) {
            addEntries(container.append_child(child.name()), child);
        } else if (isNamed(child, "true") || isNamed(child, "false")) {
            container.append_child(child.name());
        } else if (isNamed(child, "string") || isNamed(child, "integer") || isNamed(child, "real")) {
            addText(container, child.name(), innerText(child, ""));
        } else {
            fail("a list cannot hold <{}>", child.name());
        }
    }
}

} // namespace

Job planPropertyList(const Declaration& list) {
    return Job::ofBytes(list.names().front(), toPropertyList(list.element));
}

std::string toPropertyList(pugi::xml_node source) {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    setAttribute(root, "version", "1.0");
    // Without a "root" attribute the outermost container is a dictionary.
    addEntries(root.append_child(textOf(source, "root", "") == "array" ? "array" : "dict"), source);
    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

} // namespace bake
