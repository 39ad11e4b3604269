#pragma once

#include <cmath>
#include <optional>
#include <vector>

namespace bake {

/// Fills the gaps in a list of positions: the first is 0, the last is 1, others lie evenly between their neighbours.
inline std::vector<double> spreadEvenly(const std::vector<std::optional<double>>& given) {
    std::vector<double> positions;
    for (size_t i = 0; i < given.size(); ++i) {
        size_t next = i;
        while (!given[next] && next + 1 < given.size()) ++next;
        positions.push_back(i == 0 ? given[0].value_or(0)
                                   : std::lerp(positions.back(), given[next].value_or(1), 1.0 / (next - i + 1)));
    }
    return positions;
}

} // namespace bake
