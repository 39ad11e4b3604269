#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

#include <algorithm>

// What the two results screens and their layers share.

namespace game {

constexpr std::string_view kStonePicture = "resultScene/star.png";

/// The radius of the score dial and of the item board, and where the top of their rim lies for `rimPoint`.
constexpr float kResultRadius = 165;
constexpr float kResultRimTop = 82;

/// The numbers are written to the log.
enum class ResultSound : int {
    ScoreBar = 1,
    Unlock = 2,
    StoneAppears = 3,
    StoneFlies = 4,
    StoneLands = 5,
    NewItem = 6
};

/// Returns the sound's id.
int playEffect(ResultSound sound);
/// An action that plays the sound.
ActionPtr cue(ResultSound sound);

Node* addResultBackground(Node* screen);
/// The hint that a key leaves the screen, hidden.
Node* addContinueHint(Node* screen);

template <class Nodes>
bool areStill(const Nodes& nodes) {
    return std::ranges::none_of(nodes, [](const Node* node) { return node->hasRunningActions(); });
}

} // namespace game
