#pragma once

#include <string>
#include <string_view>

// Drawing and cleaning nicknames, from the name lists in the configuration store.

namespace game::nicknames {

constexpr int kSurnameCount = 526;
constexpr int kGivenNameCount = 3487;
constexpr int kMaskedWordCount = 650;
constexpr std::size_t kMaxTypedLength = 6;

/// A random surname and given name, with a space between.
std::string draw();

/// The first six characters that can be shown and sent: no broken bytes, no control characters and no "&", for which
/// the server's protocol has no escape.
std::string cut(std::string_view typed);
std::string withoutLastCharacter(std::string_view name);
/// Each masked word becomes one "*".
std::string mask(std::string name);

/// Searches on behind each replacement. An empty `from` matches nothing.
std::string replace_all(std::string text, std::string_view from, std::string_view to);

} // namespace game::nicknames
