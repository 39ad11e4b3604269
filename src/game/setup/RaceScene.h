#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class MyArmature;

/// The entry panel of a race: the player's standing, and tickets for coins or star diamonds. No menu leads here, and
/// no answer of the server fills the standing yet.
class RaceScene : public MyScene {
public:
    static inline int raceTicketsNum = 0;
    static inline int raceCurrentBestScore = 0;
    static inline int raceCurrentRank = 0;
    static inline int raceCurrentAwardCoinNum = 0;

    // What the reward tip tells.
    static inline int raceGotAwardCoinNum = 0;
    static inline bool isRaceGotSpecialAward = false;
    static inline int raceGotSpecialAwardId = 0;
    static inline int raceGotSpecialAwardCount = 0;

    enum Currency { kCoins, kStarDiamonds, kCurrencyCount };
    static constexpr std::array<int, kCurrencyCount> ticketsPrice{1000, 30};

    static Ref<RaceScene> create();
    RaceScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    void addPictures();
    void addTicketButtons();
    void refresh();
    void readKeys();

    Node* frame;
    Node* joinPrompt = nullptr;
    std::array<MyArmature*, kCurrencyCount> ticketButtons{};
    std::array<Label*, 4> standing{};
    Currency option = kCoins;
    bool isGoingBack = false;
};

} // namespace game
