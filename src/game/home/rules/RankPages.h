#pragma once

// How the ranking is cut into pages. The first is a row short, because the champion's row is taller.

namespace game::rankPages {

constexpr int kRows = 5;

/// Places count from 1, pages from 0.
constexpr int pageOf(int place) {
    return place / kRows;
}

constexpr int firstPlaceOn(int page) {
    return page == 0 ? 1 : page * kRows;
}

constexpr int rowsOn(int page) {
    return page == 0 ? kRows - 1 : kRows;
}

} // namespace game::rankPages
