/*
 * Holds the state of a ring of pets and of the panels over it. The phase governs the ring's entry
 * and exit, and within Running the panel state decides who reads the keys. The pets' data is
 * static, so it outlives the scene.
 */
#pragma once

#include "game/foundation/MyScene.h"
#include "game/progression/rules/PetCare.h"
#include "game/widgets/Ring.h"

namespace engine {
class ProgressTimer;
}

namespace game {

class FeedPanel;
class MyArmature;
class PetButton;

/// A ring of ten pets to summon, choose and feed. No menu opens it. Its panels are in PetScenePanels.cpp.
class PetScene : public MyScene {
public:
    // One past the last pet's index, so it is not the index of a pet.
    static constexpr int kNoPet = kKeptPetCount;
    /// The row of `Pet::petBonus` that a run takes.
    static inline int petIndex = kNoPet;
    static inline std::array<KeptPet, kKeptPetCount> petData;

    static Ref<PetScene> create();
    PetScene();

protected:
    void onFrame(float seconds) override;

private:
    enum class Phase { Entering = 0, Running = 1, Leaving = 2 };
    enum class PanelState { Browsing = 0, SummonEffect = 1, FeedPanel = 2, AfterFeeding = 3 };

    // Gives a mutable pet from a const method, which works because the data is static.
    KeptPet& selected() const { return petData[ring.front()]; }

    void addPet(int pet);
    void showPets();
    void animateSelectedPet();
    void run();
    void browse(bool isAtRest);
    void choose();

    void addPanels();
    void stepPanels();
    bool darken();
    void brighten(float seconds);
    void showOnEffect(std::string_view picture);
    void readFeedKeys();
    void throwFood();
    void finishFeeding();

    Phase phase = Phase::Entering;
    PanelState panelState = PanelState::Browsing;
    // Set by a feeding, and spent by the next expression that is not hunger.
    bool isHappy = false;
    // In frames.
    int untilExpression = 30;
    int untilExpressionEnds = 0;
    int untilTrick = 100;

    Ring ring;
    std::vector<PetButton*> buttons;
    std::vector<MyArmature*> walkers;
    Node* marker = nullptr;
    Node* heart = nullptr;
    ProgressTimer* moodBar = nullptr;
    Node* dimming = nullptr;
    MyArmature* effect = nullptr;
    FeedPanel* feedPanel = nullptr;
    // Set from the throw to its end; meanwhile the panels read no keys.
    Node* thrownFood = nullptr;
};

} // namespace game
