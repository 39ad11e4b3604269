#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

class DrawButtons;

/// Shows a newcomer the draw's two steps on a darkened panel: first the extra to choose, then the button to press.
class DrawLesson {
public:
    explicit DrawLesson(Node* panel);

    void leaveOffer();
    void lightUp(DrawButtons& buttons);
    void end();

private:
    Node* dimming;
    Node* sunburst;
    Node* litRow;
    Node* advice;
    Node* arrow;
};

} // namespace game
