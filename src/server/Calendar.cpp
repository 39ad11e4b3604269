/*
 * Shifts a time by the server zone's UTC offset, so that dividing by whole days splits at local
 * midnight.
 */
#include "server/Calendar.h"

#include <fmt/chrono.h>

namespace server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t localSeconds(std::time_t time) {
    return time + fmt::localtime(time).tm_gmtoff;
}

} // namespace

std::time_t systemClock() {
    return std::time(nullptr);
}

std::int64_t dayNumber(std::time_t time) {
    return localSeconds(time) / kSecondsPerDay;
}

std::int64_t secondsUntilTomorrow(std::time_t time) {
    // Exactly at local midnight the remainder is 0, which gives a full 86,400 rather than 0.
    return kSecondsPerDay - localSeconds(time) % kSecondsPerDay;
}

std::string formatTime(std::time_t time) {
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(time));
}

} // namespace server
