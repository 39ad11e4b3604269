#pragma once

#include <optional>

// A heroine trains for coins. Each level lights one star, and the stars go round her four attributes in turn.

namespace game {

constexpr int kAttributeCount = 4;

/// The coins that the step from `level` to the next costs.
int trainingPrice(int level);
bool isAtMaxLevel(int character);
/// There is a level left, and she has the coins for it.
bool canTrain(int character);
bool isAttributeFull(int character, int attribute);

struct Training {
    /// The attribute that got the star; none if a saved game had every star lit below the highest level.
    std::optional<int> attribute;
};

/// Raises the level, pays and uploads. Nothing, and no change, unless she `canTrain`.
std::optional<Training> train(int character);

} // namespace game
