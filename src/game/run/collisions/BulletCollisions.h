#pragma once

namespace game {

/// Steps the bullets of a boss fight and applies their hits.
void updateBullet();

} // namespace game
