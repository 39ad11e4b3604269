#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The last screen of the process: it says that the server could not be reached, and OK or a direction key quits.
class HttpErrorScene : public MyScene {
public:
    /// Set with the first failed request and never cleared; later answers are ignored.
    static inline bool isError = false;

    static Ref<HttpErrorScene> create();
    HttpErrorScene();

protected:
    void onFrame(float seconds) override;
};

} // namespace game
