#pragma once

namespace game {

enum class DialogKind { Face = 0, Text = 1 };

/// `None` on a face row takes that speaker off the screen.
enum class DialogSide { None = 0, Left = 1, Right = 2 };

/// One row of a level's story script: a portrait comes or goes, or a line is spoken.
struct DialogRow {
    DialogKind kind;
    int number; ///< of the portrait ("dialogScene/N.png") or of the text (a key of "dialogScene/dialog.plist")
    DialogSide side;
    int typingTime; ///< in milliseconds
};

} // namespace game
