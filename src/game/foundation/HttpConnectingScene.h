#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// An invisible overlay that holds its opener's keys and update until no request is in flight.
class HttpConnectingScene : public MyScene {
public:
    static Ref<HttpConnectingScene> create();
    HttpConnectingScene();

protected:
    void onFrame(float seconds) override;
};

} // namespace game
