/*
 * Loads the top dictionary of an XML property list into a map of texts, which are turned into
 * numbers only when asked for. `merge` loads a second file and lays it over the first, and
 * `configuration` gives the one shared store.
 */
#include "engine/formats/PropertyList.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {

std::optional<PropertyList> PropertyList::load(std::string_view file) {
    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;

    pugi::xml_document document;
    const auto parsed = document.load_buffer(bytes->data(), bytes->size());
    const auto dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        reportFault(file, parsed ? "not a property list" : parsed.description());
        return std::nullopt;
    }

    PropertyList list;
    for (const auto key : dictionary.children("key")) {
        // Key and value are neighbours in the XML, not nested. Booleans are empty elements whose
        // name is the value, so they are stored as 1 or 0 for `integer` to read. If a key is
        // repeated, the last one wins.
        const auto value = key.next_sibling();
        const std::string_view kind = value.name();
        list.set(key.child_value(), kind == "true" ? "1" : kind == "false" ? "0" : value.child_value());
    }
    return list;
}

const std::string& PropertyList::text(std::string_view key) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kMissing;
    const auto found = values.find(key);
    return found == values.end() ? kMissing : found->second;
}

int PropertyList::integer(std::string_view key) const {
    return leadingNumber(text(key), 0);
}

float PropertyList::number(std::string_view key, float fallback) const {
    const float value = leadingNumber(text(key), fallback);
    // The parser also accepts "inf" and "nan", which give the fallback here.
    return std::isfinite(value) ? value : fallback;
}

void PropertyList::merge(std::string_view file) {
    auto other = load(file);
    if (!other) return;
    // A map's `merge` takes only the keys it lacks. If the old map has a=1, b=2 and the new file
    // has b=3, the result is a=1, b=3.
    other->values.merge(values);
    values = std::move(other->values);
}

PropertyList& configuration() {
    static PropertyList store;
    return store;
}

} // namespace engine
