#pragma once

namespace game {

/// What Ok came to on a panel that sells something for star diamonds and a set of collected items.
enum class Purchase {
    NothingLeft, ///< it is all hers already
    TooDear,     ///< nothing changed
    ToppedUp,    ///< the missing items were bought; the thing itself takes another press
    Made,
};

} // namespace game
