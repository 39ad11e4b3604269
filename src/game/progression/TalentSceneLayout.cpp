// The talent screen's nodes, and what keeps them up with the profile.

#include "game/progression/TalentScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/progression/rules/PetSummoning.h"
#include "game/progression/rules/SkillStudy.h"
#include "game/progression/rules/Training.h"
#include "game/progression/views/TalentBoard.h"
#include "game/widgets/MenuDecoration.h"
#include "game/widgets/PriceTag.h"
#include "game/widgets/RisingNotice.h"
#include "game/widgets/SelectionMarker.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <utility>

namespace game {

// The order matters: the buttons fill `ring` and `priceTags`, the board follows, and the two
// updates at the end read all three.
void TalentScene::initTalentLayout() {
    // Comes before `updatePriceTags`, because `priceOf` multiplies by this table and the tags
    // would otherwise show whatever rates were last in force.
    priceRate = allPriceRate;
    log("Globe::playerType ==============={}", character);

    // The three buttons are added in the order of `TalentEntry`, whose values index `priceTags`
    // and are cast from `ring.front()`. Swapping two calls would put a price under the wrong
    // picture.
    addButton("talentScene/icon/btn1.png", RewardType::Coins);
    addSprite(ring.button(0), "talentScene/icon/btn4.png", {.at = {ring.button(0)->getWidth() / 2, 93}});
    addButton("talentScene/icon/btn2.png", RewardType::StarDiamonds);
    addButton(fmt::format("talentScene/icon/petIcon{}.png", character), RewardType::StarDiamonds);
    // Two empty places keep the three buttons near the front.
    for (int slot = static_cast<int>(priceTags.size()); slot < ring.size(); ++slot) ring.add(addNode(this));

    board = getAttributeBg();
    marker = addRingMarker(this);
    marker->setZOrder(7);
    addHeroine(this, character);
    addFloatingNotes(this);
    addStarlight(this);
    petSprite = addPetIcon(this, character);
    petSprite->setVisible(Pet::isHasPet[character]);
    levelUpBanner =
        addArmature(this, "talentScene/elements/dengjitisheng.ExportJson", {.at = kScreenCentre, .z = 50, .scale = 0});
    maxLevelNotice = addChild(make<RisingNotice>("已经锻炼到最大等级，无需再升级。"), {.at = kScreenCentre, .z = 20});
    updateSkillIcons();
    updatePriceTags();
}

TalentBoard* TalentScene::getAttributeBg() {
    return addChild(make<TalentBoard>(character), {.at = CharacterBoard::kOnStage, .z = 7, .opacity = 0});
}

// The tag is a child of its button and so travels round the ring with it. Its currency is settled
// here, while the amount stays 0 until `updatePriceTags`.
void TalentScene::addButton(std::string_view picture, RewardType currency) {
    auto* button = addSprite(this, picture);
    const Vec2 at{currency == RewardType::Coins ? 265 : 275, 30};
    priceTags.push_back(button->addChild(make<PriceTag>(Reward{currency, 0}), {.at = at}));
    ring.add(button);
}

Node* TalentScene::getDialogBg() {
    auto* panel = addNode(this, {.at = kScreenCentre, .z = 10, .anchor = anchor::kCentre, .cascade = true});
    Size size;
    Sprite* piece = nullptr;
    // The pieces stand edge to edge: widths of 40, 200 and 40 put them at 0, 40 and 240 and make
    // the panel 280 wide.
    for (const char* picture : {"talentScene/ui/bg0.png", "talentScene/ui/bg1.png", "talentScene/ui/bg0.png"}) {
        piece = addSprite(panel, picture, {.at = {size.width, 0}, .anchor = anchor::kBottomLeft});
        size = {size.width + piece->getWidth(), piece->getHeight()};
    }
    // After the loop `piece` is the third sprite, the same picture as the first, mirrored to close
    // the right edge.
    piece->setFlippedX(true);
    panel->setContentSize(size);
    return panel;
}

void TalentScene::updatePriceTags() {
    const auto show = [this](TalentEntry entry, bool isForSale, int price) {
        PriceTag* tag = priceTags[static_cast<int>(entry)];
        tag->setVisible(isForSale && entry == selected());
        tag->setAmount(price);
    };
    show(TalentEntry::Training, !isAtMaxLevel(character), trainingPrice(Player::playerLv[character]));
    // The cost is worked out even when she knows every skill; the index is then held at the last
    // skill, so the lookup stays in range.
    show(TalentEntry::Magic, !knowsEverySkill(character), costOfSkillOnOffer(character).starDiamonds);
    show(TalentEntry::Pet, !Pet::isHasPet[character], summoningPrice());
}

void TalentScene::updateSkillIcons() {
    if (selected() == TalentEntry::Magic && !knowsEverySkill(character))
        board->offerSkill(skillOnOffer(character));
    else if (selected() == TalentEntry::Pet && !Pet::isHasPet[character])
        board->offerSkill(CharacterBoard::kPetSkill);
    else
        board->offerSkill(std::nullopt);
}

/// Catches up with the entry in front, and with what its panel did.
void TalentScene::refreshEntry() {
    switch (selected()) {
    case TalentEntry::Training:
        // `std::exchange` hands back the old value, so the tip is given once and not again until
        // `isTipShown` is cleared.
        if (!std::exchange(isTipShown, true)) board->levelUpTip(talentKindIndex);
        break;
    case TalentEntry::Magic:
        // The flag is read and cleared together, so one study brings one update. While another
        // entry is in front, it waits.
        if (std::exchange(isSkillLevelUp, false)) updateSkillIcons();
        break;
    case TalentEntry::Pet:
        // No flag is needed here: a pet that is owned but still on offer shows that the board is
        // out of date.
        if (Pet::isHasPet[character] && board->isOfferingSkill()) updateSkillIcons();
        break;
    }
}

} // namespace game
