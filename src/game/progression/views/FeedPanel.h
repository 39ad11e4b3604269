#pragma once

#include "engine/formats/Layout.h"
#include "game/foundation/Types.h"

namespace game {

/// The four foods of the feeding screen, and the wand that points at one.
class FeedPanel : public Layout {
public:
    FeedPanel();

    static std::string foodPicture(int food);
    /// Says how much mood a food gives.
    static std::string gainText(int food);

    int selected() const { return food; }
    /// Moves the wand one food on or back, round the ends.
    void moveSelection(int step);
    void pressSelected();

private:
    void addFood(int index);

    int food = 0;
    Node* cursor = nullptr;
    std::vector<Node*> foods;
};

} // namespace game
