#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The top dictionary of an XML property list: strings, numbers and booleans by key. A missing key reads as empty or 0.
class PropertyList {
public:
    /// Nothing, and a fault, for a missing or broken file.
    static std::optional<PropertyList> load(std::string_view file);

    bool has(std::string_view key) const { return values.contains(key); }
    const std::string& text(std::string_view key) const;
    int integer(std::string_view key) const;
    /// Always finite.
    float number(std::string_view key, float fallback = 0) const;

    void set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }
    /// Adds the keys of another file, which win over those already here.
    void merge(std::string_view file);

private:
    std::map<std::string, std::string, std::less<>> values;
};

/// The configuration store: every property list that the game merged into it at start.
PropertyList& configuration();

} // namespace engine
