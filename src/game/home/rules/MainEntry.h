#pragma once

namespace game {

/// The entries of the main menu, in their order on the ring.
enum class MainEntry {
    Story = 0,
    Talent = 1,
    Dress = 2,
    Characters = 3,
    Treasure = 4,
    Settings = 5,
    Rankings = 6,
    ComingSoon = 7,
    Tasks = 8,
    Endless = 9,
};

/// Where a newcomer is sent next, by how far the profile has come.
MainEntry guidedEntry();

} // namespace game
