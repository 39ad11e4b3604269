#pragma once

#include "engine/text/Label.h"
#include "game/foundation/Types.h"

namespace game {

/// A green line that says why Ok did nothing: it rises from its place and fades within a second.
class RisingNotice : public Label {
public:
    explicit RisingNotice(std::string_view text);

    void show();
    bool isShowing() const { return hasRunningActions(); }
};

} // namespace game
