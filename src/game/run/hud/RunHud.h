#pragma once

#include "game/run/hud/HudBar.h"
#include "game/run/hud/HudButton.h"
#include "game/run/hud/TaskLine.h"

#include <string_view>

namespace engine {
class Label;
class Layout;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace game {

class Player;

/// The head-up display: the gauges, the key reminders, the score and the progress strip. It only shows the run's
/// values.
class RunHud {
public:
    RunHud(Node* layer, const Player& player);

    /// Once a running frame.
    void update(bool isManaMoving);
    void showTask();
    /// Floats a gain up beside the score.
    void addScoreLabel(int gain);
    void blinkEnergyBar();

private:
    void addGaugeEffects(Node* layer);
    void addStripPieces();
    void updateGauges(bool isManaMoving);

    const Player& player;
    Layout* uiRoot;

public:
    HudButton jumpButton;
    HudButton rushButton;
    HudButton transButton;

private:
    HudBar manaCapBar;
    HudBar manaBar;
    HudBar energyBar;
    Node* strip;
    Node* scoreArea;
    TaskLine taskLine;
    Label* showScore = nullptr;
    Label* memoryInfoLabel = nullptr;
    Sprite* progressIconSprite = nullptr;
    Sprite* manaBarBlinkSprite = nullptr;
    Sprite* energyBarBlinkSprite = nullptr;
    ParticleSystem* manaParticle = nullptr;
    ParticleSystem* energyParticle = nullptr;
};

/// Sends an armature of the effects folder across the screen, to announce something.
void flyNoticeAcross(Node* layer, std::string_view name);

} // namespace game
