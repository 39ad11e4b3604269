#pragma once

#include <optional>

// A heroine trains for coins. Each level lights one star, and the stars go round her four attributes in turn.

namespace game {

constexpr int kAttributeCount = 4;

/// The coins that the step from `level` to the next costs.
int trainingPrice(int level);
bool isAtMaxLevel(int character);
bool isAttributeFull(int character, int attribute);

struct Training {
    /// The attribute that got the star; none if a saved game had every star lit below the highest level.
    std::optional<int> attribute;
};

/// Raises the level, pays and uploads. Nothing, and no change, at the highest level or when the coins are short.
std::optional<Training> train(int character);

} // namespace game
