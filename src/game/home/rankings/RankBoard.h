#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// A board on the rankings' ring. At the front it is a titled panel for a page; at the back a banner stands in for it.
class RankBoard : public Node {
public:
    /// The ring's scale for a board at the back.
    static constexpr float kBackScale = 0.3409f;

    /// `name` begins the names of its title's and its banner's pictures.
    RankBoard(std::string_view name, bool isInFront);

    /// Its children count from the panel's centre.
    Node* getFace() const { return face; }
    void comeForward();
    void stepBack(float seconds);

protected:
    void animate(float seconds) override;

private:
    Node* face;
    Node* banner;
};

} // namespace game
