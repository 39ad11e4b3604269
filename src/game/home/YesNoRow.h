#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

class SelectionMarker;

/// A yes and a no button that slide sideways under a marker at the row's position. No is selected at first.
class YesNoRow : public Node {
public:
    struct Style {
        float spacing;
        float slideSeconds;
        float glowSeconds;
    };

    explicit YesNoRow(const Style& style);

    bool isYes() const { return yesSelected; }
    bool isSliding() const { return buttons->hasRunningActions(); }
    /// Slides that button under the marker, unless it is there already or the row is sliding.
    void select(bool yes);
    SelectionMarker* getMarker() const { return marker; }

private:
    Style style;
    Node* buttons;
    SelectionMarker* marker;
    bool yesSelected = false;
};

} // namespace game
