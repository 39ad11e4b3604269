#pragma once

namespace game {

/// Springboards throw the player up and the devil flower holds her; either stops her if she runs into its side.
void collisionWithShell();

} // namespace game
