/*
 * Brings the engine's names into `game` and holds the table shapes and the frame counter's
 * arithmetic.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>

namespace game {

using namespace engine;

constexpr int kCharacterCount = 5;
constexpr int kLevelCount = 20;

// The row comes first: `grid[row][column]`.
template <class T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

template <class T>
using PerCharacter = std::array<T, kCharacterCount>;
template <class T>
using PerLevel = std::array<T, kLevelCount>;

template <std::size_t Count, class T>
constexpr std::array<T, Count> filledWith(const T& value) {
    std::array<T, Count> result{};
    result.fill(value);
    return result;
}

/// Frame counters wrap here; periodic work tests them modulo its period.
constexpr int kFrameWrap = 10240;

// 10239 is followed by 0. A period that does not divide 10240 gets one short interval: with 30,
// 10230 is followed by 0 after ten frames.
constexpr int nextFrame(int counter) {
    return (counter + 1) % kFrameWrap;
}

} // namespace game
