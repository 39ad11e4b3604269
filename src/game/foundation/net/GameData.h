/*
 * Gives each piece of the saved game a fixed number, which goes out as the "type" field when the
 * piece is fetched or uploaded and is matched against "Type" in an answer to find the piece to
 * restore.
 */
#pragma once

namespace game {

/// The pieces of the saved game. The numbers are what the server stores them under.
enum class GameData : int {
    Items = 0,
    PlayerType = 1,
    PlayerLevels = 2,
    AttributeLevels = 3,
    AttributeBonuses = 4,
    AttributeIndex = 5,
    SkillLevels = 6,
    SkillsActive = 7,
    MagicBooks = 8,
    WornDress = 9,
    DressBonuses = 10,
    DressStones = 11,
    AllMagicStones = 12,
    TierMagicStones = 13,
    MysticalDressStones = 14,
    DressesBought = 15,
    DressesWornOnce = 16,
    PetsOwned = 17,
    PetFragments = 18,
    PetRewards = 19,
    LevelsUnlocked = 20,
    LevelStoneCounts = 21,
    LevelStones = 22,
    MainTasks = 23,
    BranchTasks = 24,
    CharactersUnlocked = 25,
    LoginDays = 26,
    MysteryBoxes = 27,
    GoldBoxes = 28,
    Tutorial = 29,
    // 30 is left out, as are 32, 35, 36 and 41 to 99, so a number cast to GameData need not name a
    // piece.
    NickName = 31,
    FieldStones = 33,
    LevelAttempts = 34,
    FontType = 37,
    GotAllItems = 38,
    EndlessProps = 39,
    PetRescues = 40,
    BoardIndex = 100,
    RunStars = 101,
};

} // namespace game
