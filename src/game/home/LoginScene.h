#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The first screen. It shows nothing: it waits for the platform's login and logs in to the server.
class LoginScene : public MyScene {
public:
    /// The shell has reported the platform's login.
    static inline bool isLogin = false;
    /// The shell's memory report, which a run shows while `isMemoryTest` is set.
    static inline std::string memoryInfo;
    static inline bool isMemoryTest = false;
    /// The main menu has asked for the whole saved game, which it does once in a process.
    static inline bool isInitNet = false;

    static Ref<LoginScene> create();
    LoginScene();

protected:
    void onFrame(float seconds) override;
};

} // namespace game
