#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// A panel of the current heroine's pet fragments, each over the level that gives it. No menu opens it.
class PetFragmentScene : public MyScene {
public:
    static Ref<PetFragmentScene> create();
    PetFragmentScene();

protected:
    void onFrame(float seconds) override;

private:
    Layer* frame;
    Node* keyHint;
};

} // namespace game
