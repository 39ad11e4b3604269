#pragma once

#include "game/foundation/MyScene.h"
#include "game/run/RunStage.h"

namespace engine {
class ProgressTimer;
}

namespace game {

/// The offer to revive for star diamonds, open for three seconds. It answers through `GameScene::tipIndex`.
class RebornScene : public MyScene {
public:
    static Ref<RebornScene> create();
    RebornScene();

protected:
    void onFrame(float seconds) override;

private:
    static constexpr int kOfferFrames = 180;

    void countDown();
    void answer(ReviveAnswer value);

    int price;
    int framesLeft = kOfferFrames;
    Node* background;
    Node* dial;
    ProgressTimer* gauge;
    Node* spark;
};

} // namespace game
