#pragma once

namespace game {

constexpr int kRanksPerPage = 10;

/// How many entries come before the page that holds `rank`. Ranks count from 1; without one the first page is shown.
constexpr int ranksBeforePageOf(int rank) {
    return rank < 1 ? 0 : (rank - 1) / kRanksPerPage * kRanksPerPage;
}

} // namespace game
