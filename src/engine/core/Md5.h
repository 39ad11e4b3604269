#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest in 32 lowercase hexadecimal digits.
std::string md5(std::string_view bytes);

} // namespace engine
