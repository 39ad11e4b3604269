#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

#include <string_view>

namespace game {

class MyArmature;

/// Anything that stands in a map and is stepped once a running frame: a coin, a crab, a tree.
///
/// It keeps its place in map space, and the scrolling map puts its node on the screen. Each kind has a `State` with a
/// value `Gone`: its own step and the run's collisions both write `state`, and its list erases it once it is gone.
class Element : public Node {
public:
    virtual void update() = 0;
    /// The collision rectangle on the screen.
    virtual Rect getRect() const { return rect.movedBy(picturePosition()); }
    /// Stands the node where the map's scroll offset brings it.
    virtual void followMap(Vec2 offset) { setPosition(baseX + offset.x, baseY + offset.y); }
    /// Takes the element, and whatever it has put elsewhere, off the screen for good.
    virtual void discard() { removeFromParent(); }

    /// For an element read from a map. Its node waits at that point until the scroll first places it.
    void placeInMap(Vec2 point);
    /// For an element that appears during the run.
    void placeOnScreen(Vec2 point);
    /// Where the picture stands on the screen, which actions may have moved away from the node.
    Vec2 picturePosition() const { return picture ? getPosition() + picture->getPosition() : getPosition(); }

    float baseX = 0;
    float baseY = 0;

protected:
    explicit Element(Node* layer) : layer(layer) {}

    /// Makes `node` the element's picture, and its size, less `trim`, that of the collision rectangle.
    template <class T>
    T* setPicture(T* node, Size trim = {}) {
        adoptPicture(node, trim);
        return node;
    }
    /// The usual picture: an armature of the elements folder with its bottom-left corner at the node.
    MyArmature* setArmature(std::string_view name, Size trim = {});

    float screenX() const { return picturePosition().x; }
    /// The map places nothing while the heroine drops in, so what went on falling then would miss the ground.
    static bool isMapHeld();
    /// Joins the layer when the element first comes near the screen, and says whether it just did.
    bool joinLayerWhenNear(int z);
    /// The picture's box as it is now, in whole pixels.
    Rect pictureBox(float topTrim = 0) const;

    Node* layer;
    Node* picture = nullptr;
    Rect rect; ///< counted from the picture's position

private:
    void adoptPicture(Node* node, Size trim);
};

/// The rectangle with each edge cut to a whole number.
Rect wholePixels(const Rect& rect);

} // namespace game
