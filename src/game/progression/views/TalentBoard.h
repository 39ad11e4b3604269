#pragma once

#include "game/widgets/CharacterBoard.h"

namespace game {

/// The heroine's board on the talent screen, which also shows what the next purchase would bring.
class TalentBoard : public CharacterBoard {
public:
    /// As the attribute trained last, this previews nothing.
    static constexpr int kNoMorePreviews = -2;

    explicit TalentBoard(int character);

    /// Blinks the next star of the attribute after `lastTrained`, and waves the value it would give, unless it is full.
    void levelUpTip(int lastTrained);
    /// Takes that preview away again.
    void clearArray();

    /// Leaves an attribute's newest star dark until the next `refresh`, and moves the glow onto it.
    void holdBackNewStar(int attribute);
    void showStarGlow(bool shown) { starGlow->setVisible(shown); }

    /// Lights and pulses one skill that she has not got yet, or none.
    void offerSkill(std::optional<int> skill);
    bool isOfferingSkill() const { return halo->isVisible(); }

    void fadeAway();

private:
    void addWavingText(std::string_view text, Vec2 start);

    Node* starGlow;
    Node* halo;
    Node* previewText;
    Sprite* previewStar = nullptr;
};

} // namespace game
