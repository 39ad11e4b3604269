#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// Buttons on a tilted ellipse, turned one place at a time; the one at the front is the selection.
/// The screen owns the buttons and steps the ring from its own frame.
class Ring {
public:
    struct Style {
        /// A scale for each place, counted from the front; there is one slot for each.
        std::vector<float> scales;
        /// A button's z is ten times its scale plus this.
        int zOffset = -2;
        /// 1 turns one place in `MainScene::roundMoveSpeed` frames, 0.5 takes twice as long.
        float pace = 1;
        /// Where the ring rests; until `land` it waits below that.
        Vec2 centre{630, 180};
        Vec2 radii{130, 400};
        float startAngleOffset = 0;
        /// From where the ring waits up to where it rests.
        float rise = 70;
    };

    /// Each button waits its delay, then makes two moves.
    struct Flight {
        std::function<float(int slot)> delay;
        float firstSeconds;
        float secondSeconds;
    };

    explicit Ring(Style style, int frontSlot = 0);

    /// Gives the next slot its button, which is stood on its place, anchored at its foot and transparent.
    void add(Node* button);
    int size() const { return static_cast<int>(style.scales.size()); }
    int front() const { return frontSlot; }
    Node* button(int slot) const { return slots[slot].button; }
    /// How many places behind the front a slot stands.
    int placeOf(int slot) const { return (slot - frontSlot + size()) % size(); }

    /// Stacks every button at the front, from where `step` fans them out.
    void stack();
    /// Makes `step` draw every button back to the front.
    void foldAway();

    /// The buttons rise into view. Call `land` once they are there.
    void flyIn(const Flight& flight);
    void land() { isLanded = true; }
    void flyOut(const Flight& flight);
    /// Whether any button is still flying or changing its size.
    bool isAnimating() const;

    /// Brings the next slot to the front, or the one before.
    void turnRight();
    void turnLeft();
    void setPace(float pace) { style.pace = pace; }
    void setZOffset(int offset) { style.zOffset = offset; }
    /// One frame of turning. Returns whether the ring is at rest, which is when a screen reads its keys.
    bool step();

    /// Delays that grow with the slot: `seconds` for each.
    static std::function<float(int)> inTurn(float seconds);
    /// Delays that grow from the first slot round both sides of a ring of seven: 0, 1, 2, 3, 3, 2, 1 times `seconds`.
    static std::function<float(int)> bothWays(float seconds);

private:
    struct Slot {
        Node* button;
        float angle;
        float target;
    };

    float spacing() const;
    float anglePerFrame() const;
    float angleOfPlace(int place) const;
    void stand(const Slot& slot) const;
    void aimAtPlaces();
    void resizeWhileTurning();

    Style style;
    std::vector<Slot> slots;
    int frontSlot;
    bool isLanded = false;
    bool isFolding = false;
};

} // namespace game
