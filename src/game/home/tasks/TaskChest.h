#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/foundation/net/Answers.h"

namespace game {

class MyArmature;

/// The task screen's own chest, for a single award. It stays out of sight: claims open the reward box instead.
class TaskChest : public ColorLayer {
public:
    TaskChest();

    bool hasOpened() const;
    /// The award must be coins, star diamonds or magic books.
    void reveal(Reward award);
    void shrinkAway();

private:
    MyArmature* chest;
    Sprite* icon;
    Label* words;
};

} // namespace game
