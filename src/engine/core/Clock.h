#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Seconds since 1970. The game's only view of the time of day, and so the source of its random seeds.
std::int64_t clockSeconds();

/// Replaces the system's clock, to make a run repeatable.
void setClock(std::function<std::int64_t()> clock);

} // namespace engine
