#pragma once

#include "game/foundation/MyArmature.h"

// What stands on the menu stage. Each piece moves by itself once it is added.

namespace game {

/// A heroine in one of her costumes, who now and then makes a gesture.
class HeroineFigure : public MyArmature {
public:
    static constexpr Vec2 kOnStage{790, 350};

    /// She wears the costume of the profile, and starts with her gesture.
    explicit HeroineFigure(int character);

    void setDress(int value) { dress = value; }
    /// A locked heroine shows as a silhouette.
    void setLocked(bool value) { isLocked = value; }
    /// Whether she moves now and then by herself.
    void setLively(bool value) { isLively = value; }
    void gesture();
    void idle();

protected:
    void animate(float seconds) override;

private:
    int dress;
    bool isLocked = false;
    bool isLively = true;
    int frame = 0;
};

HeroineFigure* addHeroine(Node* screen, int character, int z = 4);

/// The character's pet on its magic circle, beside the heroine; its opacity reaches the circle too.
Node* addPetIcon(Node* screen, int character);
/// The current character's pet, or null if she has none.
Node* addOwnedPet(Node* screen);

/// Notes that drift up in a random one of three ways, again and again.
Node* addFloatingNotes(Node* screen, Vec2 position = {950, 400});
/// Stars that twinkle all over the screen.
Node* addStarlight(Node* screen);

/// The pulsing mark on a ring button behind which an award waits; hidden at first.
Node* addAwardBadge(Node* button);

/// The first menu after a run or the title starts the menu music; later ones leave it playing.
void resumeMenuMusic();
/// The current character greets the player.
void playGreeting();

} // namespace game
