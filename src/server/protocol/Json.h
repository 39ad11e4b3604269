#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace server {

/// A finished JSON value. Values nest, so that an answer is written as one expression in its own shape.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    Json(std::int64_t number);
    Json(int number) : Json(std::int64_t{number}) {}
    Json(const std::string& text);
    Json(const char* text) : Json(std::string(text)) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> Json(Enum value) : Json(static_cast<int>(value)) {}

    static Json array(const std::vector<Json>& elements);
    static Json object(const Members& members);
    /// Takes text that is already known to be valid JSON, byte for byte.
    static Json verbatim(std::string json);

    /// An array of what `convert` makes of each item.
    template <typename Items, typename Convert>
    static Json arrayOf(const Items& items, Convert convert) {
        std::vector<Json> elements;
        for (const auto& item : items) elements.push_back(convert(item));
        return array(elements);
    }

    const std::string& text() const { return json; }

private:
    Json() = default;

    std::string json;
};

} // namespace server
