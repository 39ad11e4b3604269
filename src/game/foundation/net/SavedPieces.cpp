// The table of the saved game. To save something new, give it a `GameData` number and a row here.

#include "game/foundation/net/SavedPiece.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "game/home/treasure/TreasureScene.h"
#include "game/progression/TalentScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/setup/ResultScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectRoleScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <algorithm>

namespace game {
namespace {

using Cells = std::vector<SavedPiece::Cell>;

constexpr int kAttributes = 4;
// In the table of highest levels, columns 0 to 3 hold the limits of the four attributes and column
// 4 holds the limit of the character's own level.
constexpr int kMaxLevelColumn = 4;
constexpr int kSkills = 3;
constexpr int kDresses = 5;
constexpr int kStonesPerLevel = 3;
constexpr int kItemBoards = 4;

// Ends the recursion of the overload below, which is more specialised and so wins for a
// `std::array`. The type of the static picks the alternative of the variant, so a static that is
// not an int, float, bool or string does not compile here.
template <class T>
Cells all(T& value) {
    return {&value};
}

/// Every element, row by row.
template <class T, std::size_t Size>
Cells all(std::array<T, Size>& elements) {
    // Nested arrays are flattened by recursion: two rows of four become cells 0 to 3 and then 4 to
    // 7. The bounds functions get these flat indices, so a change of the order here would give
    // cells the limits of others.
    Cells cells;
    for (T& element : elements) std::ranges::copy(all(element), std::back_inserter(cells));
    return cells;
}

/// The other columns are constants.
template <class Rows>
Cells firstColumn(Rows& rows) {
    // One cell for each row, so the index that a bounds function sees is the row number.
    Cells cells;
    for (auto& row : rows) cells.emplace_back(&row[0]);
    return cells;
}

// Bounds for the values that the screens use as an index or do sums with.

template <int Least, int Most>
Bounds between(std::size_t) {
    // The limits are template arguments because `BoundsOf` is a plain function pointer, which
    // cannot carry captured values. Both ends are allowed values.
    return {Least, Most};
}

/// A currency stops by itself where an int ends.
Bounds balance(std::size_t) {
    return kNotNegative;
}

Bounds count(std::size_t) {
    return kCountable;
}

/// A share or a few seconds; the largest that can be earned is 3.
Bounds bonus(std::size_t) {
    return {0, 10};
}

// The cells of `Player::playerLv` are taken in order, so the cell index is also the row of the
// character. The limit is looked up at each call and is not stored in the table.
Bounds characterLevel(std::size_t character) {
    return {1, Player::talentMaxLevel[character][kMaxLevelColumn]};
}

// Turns the flat index back into a row and a column: index 6 gives 6 / 4 = 1 and 6 % 4 = 2, the
// third attribute of the second character. This holds only while a row of `Player::levelCount` has
// `kAttributes` entries.
Bounds attributeStars(std::size_t index) {
    return {0, Player::talentMaxLevel[index / kAttributes][index % kAttributes]};
}

// For cell 0 the range is 1 to 1, so a stored false is out of bounds there; the later cells accept
// 0 and 1.
Bounds firstIsAlwaysOpen(std::size_t index) {
    return {index == 0 ? 1 : 0, 1};
}

} // namespace

// The table is built at the first call and lives until the process ends, so the span and pointers
// into it stay valid. Its cells hold addresses, not values: an upload sees what the statics hold
// at that moment, and the statics must not move.
std::span<const SavedPiece> savedPieces() {
    using enum GameData;
    // A row without a fourth entry keeps the default `Bounds{}`. Where a value is an index, its
    // limit is one less than the constant, as with `kDresses` (0 to 4); where it is a number of
    // things, the constant itself is allowed, as with `kSkills` (0 to 3).
    static const SavedPiece kPieces[] = {
        {Items, "itemData", all(HttpUtils::itemNum), balance},
        {PlayerType, "playerIdData", all(Globe::playerType), between<0, kCharacterCount - 1>},
        {PlayerLevels, "playerLevelData", all(Player::playerLv), characterLevel},
        {AttributeLevels, "attributeLevelData", all(Player::levelCount), attributeStars},
        {AttributeBonuses, "attributeAddData", all(Player::propAdd), bonus},
        {AttributeIndex, "attributePropIndexData", all(TalentScene::propIndex), between<-1, kAttributes - 1>},
        {SkillLevels, "playerSkillData", firstColumn(Player::skillActiveNum), between<0, kSkills>},
        {SkillsActive, "playerSkillActiveData", all(Player::playerSkillActive)},
        {MagicBooks, "playerMagicData", all(Player::allMagicNum), balance},
        {WornDress, "dressIdData", all(Player::playerDressID), between<0, kDresses - 1>},
        {DressBonuses, "dressAddData", all(Player::dressAdd), bonus},
        {DressStones, "dressNeedMagicData", all(Player::curMagicStones), count},
        {AllMagicStones, "dressAllMagicData", all(Player::collectAllMagicStones), count},
        {TierMagicStones, "dressCurMagicData", all(Player::collectCurMagicStones), count},
        {MysticalDressStones, "dressSecretRoleMagicData", all(Player::mysticalDressStones), count},
        {DressesBought, "dressActiveData", all(Player::dressActive)},
        {DressesWornOnce, "dressUpData", all(Player::isDressUp)},
        {PetsOwned, "petData", all(Pet::isHasPet)},
        {PetFragments, "petFragData", firstColumn(Pet::petNeedFragment), count},
        {PetRewards, "petRewardData", all(Pet::reward), bonus},
        {LevelsUnlocked, "levelUnlockData", all(SelectMapScene::completed), firstIsAlwaysOpen},
        {LevelStoneCounts, "levelMagicNumData", all(SelectMapScene::magicAllNum), between<0, kStonesPerLevel>},
        {LevelStones, "levelHasMagicData", all(SelectMapScene::hasMagic)},
        {MainTasks, "levelMainTaskData", all(SelectMapScene::mainTaskCompleted)},
        {BranchTasks, "levelBranchTaskData", all(SelectMapScene::isFirstCompleted)},
        {CharactersUnlocked, "playerUnlockData", all(SelectRoleScene::playerUnlock)},
        {LoginDays, "playerLoginDayData", all(SelectRoleScene::continueLoginDay), count},
        {MysteryBoxes, "treasureNumData", all(TreasureScene::treasureNum), count},
        {GoldBoxes, "treasureGoldNumData", all(TreasureScene::goldBoxNum), count},
        {Tutorial, "tutorialData", all(MainScene::tutorial)},
        {NickName, "nickName", all(NameScene::userName)},
        {FieldStones, "levelCollectData", all(SelectMapScene::collectNum)},
        {LevelAttempts, "levelPassData", all(SelectMapScene::passLevelNum), count},
        {FontType, "fontTypeData", all(NameScene::showFontType)},
        {GotAllItems, "isGotAllItem", all(ResultScene::isGotAllItem)},
        {EndlessProps, "endlessData", all(EnterEndlessScene::endlessProp), count},
        {PetRescues, "petRescueNumData", firstColumn(Pet::rescuePlayerNum), count},
        {BoardIndex, "boardIndex", all(ResultScene::boardIndex), between<0, kItemBoards - 1>},
        {RunStars, "currentItemGotStarNum", all(GameScene::currentGotStar), between<0, kStonesPerLevel>},
    };
    return kPieces;
}

// Scans the rows in order, so if two rows shared a number the first would win. The pointer leads
// into the static table: the caller does not own it and may keep it.
const SavedPiece* findSavedPiece(GameData type) {
    const auto pieces = savedPieces();
    const auto found = std::ranges::find(pieces, type, &SavedPiece::type);
    return found == pieces.end() ? nullptr : &*found;
}

} // namespace game
