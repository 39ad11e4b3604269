#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The characters of a text. Bytes that form no valid character are dropped.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace engine::utf8
