/*
 * Builds JSON text from the bottom up: `string` and `number` write the leaves, while `array` and
 * `object` join values that are already JSON and do not escape them again.
 */
#include "bake/core/Json.h"

#include "bake/core/Strings.h"

#include <fmt/format.h>
#include <rapidjson/writer.h>

namespace bake::json {

std::string string(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(std::string(text).c_str());
    return buffer.GetString();
}

std::string number(double value) {
    return toText(value);
}

std::string numbers(const std::vector<double>& values) {
    return array(values, number);
}

std::string array(const std::vector<std::string>& items) {
    // The first item decides for the whole array: objects go one to a line, other items stay
    // together, as in [0.5,2].
    const bool holdsObjects = !items.empty() && items.front().starts_with('{');
    return fmt::format("[{}]", fmt::join(items, holdsObjects ? ",\n" : ","));
}

std::string object(const Members& members) {
    std::vector<std::string> written;
    for (const auto& [name, value] : members) written.push_back(string(name) + ":" + value);
    return fmt::format("{{{}}}", fmt::join(written, ","));
}

} // namespace bake::json
