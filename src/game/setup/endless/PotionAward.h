#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"

namespace game {

class MyArmature;

/// The veil with a chest that opens on a potion just bought. It plays by itself up to the moment it waits for OK.
class PotionAward : public ColorLayer {
public:
    explicit PotionAward(int potion);

    /// Whether it waits for OK or, once dismissed, has faded away.
    bool isStill() const { return !hasRunningActions(); }
    bool isDismissed() const { return dismissed; }
    void dismiss();

private:
    void openChest();
    void showPotion();

    MyArmature* chest;
    Node* line;
    Node* icon;
    bool dismissed = false;
};

} // namespace game
