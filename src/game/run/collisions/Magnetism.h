#pragma once

// One frame of the magnet's pull on a thing that has not been taken.

namespace game {

class Crystal;
class Note;
class Player;

/// A coin trembles from afar; once it is pulled it keeps coming, even after the magnet has run out.
void pullCoin(Crystal& coin, const Player& player);
void pullBonusCoin(Crystal& coin, const Player& player);
void pullNote(Note& note, const Player& player);

} // namespace game
