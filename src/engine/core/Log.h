#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the log, which is standard error unless `setLogSink` says otherwise. Any thread may call it.
void logLine(std::string_view line);

template <class... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(fmt::format(format, std::forward<Arguments>(arguments)...));
}

void setLogSink(std::function<void(std::string_view)> sink);

/// Says that a resource is missing or broken. The game carries on without it; each fault is logged once.
void reportFault(std::string_view file, std::string_view reason);

/// The faults reported since the last call, as logged. Tests and `playtest` fail on any.
std::vector<std::string> takeFaults();

} // namespace engine
