#pragma once

#include <string>
#include <vector>

/// Builders of JSON text; each takes the JSON text of its members.
namespace bake::json {

using Members = std::vector<std::pair<std::string_view, std::string>>;

std::string string(std::string_view text);
std::string number(double value);
std::string numbers(const std::vector<double>& values);
std::string array(const std::vector<std::string>& items);
std::string object(const Members& members);

template <class Items, class Write>
std::string array(const Items& items, Write write) {
    std::vector<std::string> written;
    for (const auto& item : items) written.push_back(write(item));
    return array(written);
}

} // namespace bake::json
