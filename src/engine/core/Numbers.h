#pragma once

#include <charconv>
#include <string_view>

namespace engine {

/// The number that a text begins with, or `fallback` if it begins with none that fits.
template <class Number>
Number leadingNumber(std::string_view text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

} // namespace engine
