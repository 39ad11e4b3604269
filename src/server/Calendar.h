#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace server {

/// Seconds since 1970. It comes from outside so that tests and scripted play can move the date.
using Clock = std::function<std::time_t()>;

std::time_t systemClock();

/// Counts calendar days in the server's time zone; a new day begins at local midnight.
std::int64_t dayNumber(std::time_t time);

std::int64_t secondsUntilTomorrow(std::time_t time);

/// Local date and time, such as "2026-03-01 18:05".
std::string formatTime(std::time_t time);

} // namespace server
