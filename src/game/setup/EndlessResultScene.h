#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The results of an endless run.
class EndlessResultScene : public MyScene {
public:
    static inline int myRank = 0;
    static inline int myPageIndex = 0;
    static inline int maxPageIndex = 0;
    static inline std::vector<int> rankVector;
    static inline std::vector<std::string> nameVector;
    static inline std::vector<int> scoreVector;

    static Ref<EndlessResultScene> create();
};

} // namespace game
