#pragma once

#include <algorithm>
#include <string_view>
#include <utility>

// How scripts and profiles take their lines apart.

namespace playtest {

inline std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word, and the rest.
inline std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trim(text.substr(end))};
}

} // namespace playtest
