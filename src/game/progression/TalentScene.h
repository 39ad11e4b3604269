#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The screen on which a heroine trains, studies magic and summons her pet.
class TalentScene : public MyScene {
public:
    static inline PerCharacter<int> propIndex = filledWith<kCharacterCount>(-1);

    static Ref<TalentScene> create();
};

} // namespace game
