#pragma once

#include "bake/core/Job.h"

namespace bake {

/// The characters of a UTF-8 text, in order. Fails if it is not UTF-8.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

/// Printable ASCII and every other character in the project's code and content, sorted.
std::u32string gatherCharacters(const Project& project);

} // namespace bake
