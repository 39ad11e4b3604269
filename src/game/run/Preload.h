#pragma once

namespace game {

/// Reads ahead one share of the files that a run first needs while it is running, so that none of them costs a frame then.
/// There are fewer than `kPreloadShares` shares, counted from 0; other numbers read nothing.
void preloadShare(int share);

constexpr int kPreloadShares = 18;

} // namespace game
