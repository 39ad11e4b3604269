#pragma once

#include "game/foundation/net/AnswerValue.h"
#include "game/foundation/net/GameData.h"

#include <span>
#include <variant>

namespace game {

/// One piece of the saved game: which statics it is made of, and how it travels.
struct SavedPiece {
    using Cell = std::variant<int*, float*, bool*, std::string*>;

    /// What the cell at an index may be restored to; a flag counts as 0 or 1.
    using BoundsOf = Bounds (*)(std::size_t index);

    GameData type;
    const char* key;
    std::vector<Cell> cells; ///< A single cell travels as a plain value, several as an array.
    BoundsOf boundsOf = [](std::size_t) { return Bounds{}; };

    /// The upload, with the statics' present values.
    std::string toJson() const;
    /// Copies what can be taken of `value` into the statics; the other cells keep what they hold.
    void restore(const AnswerValue& value) const;
};

std::span<const SavedPiece> savedPieces();
/// Null for a number that names no piece.
const SavedPiece* findSavedPiece(GameData type);

} // namespace game
