#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// What follows a spin: the screen darkens and a chest opens on the prize. A prize that is claimed by a code also
/// shows the code image, and has a panel of information.
class PrizeReveal : public ColorLayer {
public:
    /// The moments at which the screen has something to do.
    enum class Cue { None, Grant, AwaitKey, Reset, End };

    PrizeReveal();

    void prepare(const WheelItem& prize);
    /// One frame. After `AwaitKey` it goes on once the prize or its information has been dismissed.
    Cue step();

    bool hasInformation() const { return hasCode && information->getTexture(); }
    void dismissPrize();
    void openInformation();
    bool isInformationMoving() const { return information->hasRunningActions(); }
    void dismissInformation();

private:
    std::array<Node*, 4> prizePieces() const { return {icon, ribbon, title, description}; }

    MyArmature* chest;
    Sprite* icon;
    Sprite* ribbon;
    Label* title;
    Label* description;
    Sprite* codeImage;
    Sprite* information;
    bool hasCode = false;
    int countdown = 0;
};

} // namespace game
