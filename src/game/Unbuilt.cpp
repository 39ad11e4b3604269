// Screens that are not written yet. Each definition gives way to the real one; this file goes with the last of them.

#include "engine/core/Log.h"
#include "game/progression/DressScene.h"
#include "game/progression/PetScene.h"
#include "game/progression/TalentScene.h"

#define UNBUILT(Screen)                                                                                                \
    [[gnu::weak]] Ref<Screen> Screen::create() {                                                                       \
        reportFault(#Screen, "not built yet");                                                                         \
        return nullptr;                                                                                                \
    }

namespace game {

UNBUILT(TalentScene)
UNBUILT(DressScene)
UNBUILT(PetScene)

} // namespace game
