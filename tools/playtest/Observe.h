#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {
class MyScene;
}

// What a player would see of the game.

namespace playtest {

/// The topmost screen or overlay; null before the first.
game::MyScene* topScreen();
/// Its class, such as "MainScene".
std::string topScreenName();
/// Whether that screen is on top and has finished fading or popping in.
bool hasArrived(std::string_view screen);

/// The text of every label that can be seen, back to front.
std::vector<std::string> visibleTexts();
/// Whether one of those contains `text`.
bool isShown(std::string_view text);

/// One line of JSON: the screen, the frame and the texts, and in a run its figures.
std::string stateAsJson();

} // namespace playtest
