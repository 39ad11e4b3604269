/*
 * Declares the summoning panel: its stage decides what a frame does, and its nodes are kept for
 * the methods that change them later.
 */
#pragma once

#include "game/foundation/MyScene.h"

namespace engine {
class Sprite;
}

namespace game {

class PetFlight;
class RisingNotice;
class TopUpBar;

/// The panel on which a heroine summons her pet, or first buys the fragments that she lacks.
class TalentActiveScene : public MyScene {
public:
    static Ref<TalentActiveScene> create();
    TalentActiveScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class Stage { Entering = -1, Idle = 0, Darkening = 2, Landed = 3, Returning = 4, OwnedNotice = 5, Left = 100 };

    void addPetCard();
    void addSkillCard();
    void updateResult();
    void playVoice() const;

    void readKeys();
    void summon();
    void admire();
    void finishSummoning();

    const int character;
    Stage stage = Stage::Entering;
    // Counted by `admire()`; times the calls and the first moment to leave.
    int framesSinceLanding = 0;

    Layer* frame;
    Node* keyHint;
    Node* pet = nullptr;
    Node* skillIcon = nullptr;
    // In slot order, one for each fragment needed.
    std::vector<Sprite*> fragments;
    TopUpBar* topUp = nullptr;
    RisingNotice* ownedNotice = nullptr;
    // Set from a successful summoning until the pet has returned.
    PetFlight* flight = nullptr;
};

} // namespace game
