#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The first screen. It shows nothing: it waits for the platform's login and logs in to the server.
class LoginScene : public MyScene {
public:
    static inline bool isLogin = false;
    static inline std::string memoryInfo;
    static inline bool isMemoryTest = false;
    static inline bool isInitNet = false;

    static Ref<LoginScene> create();
};

} // namespace game
