/*
 * Reads std::time, or the function last given to setClock; an empty one brings std::time back.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

std::function<std::int64_t()> replacement;

} // namespace

std::int64_t clockSeconds() {
    return replacement ? replacement() : std::time(nullptr);
}

void setClock(std::function<std::int64_t()> clock) {
    replacement = std::move(clock);
}

} // namespace engine
