#pragma once

#include <string_view>

namespace playtest {

/// Shows one of the screens that no menu leads to, by its class name.
void openScreen(std::string_view name);

} // namespace playtest
