/*
 * Builds the board that presents one costume of a heroine: title, lock or worn status, running
 * preview and bonus text. The constructor makes the fixed parts and leaves the texts empty; `show`
 * then fills them for the chosen costume and can be called again for another. Stones and bonus
 * text come from the costume rules, so the board holds no state of the purchase.
 */
#include "game/progression/views/DressBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/SpineUtils.h"
#include "game/progression/rules/Costumes.h"

#include <fmt/core.h>

namespace game {
namespace {

std::string titlePicture(int character, int dress) {
    return fmt::format("dressScene/ui/name{}_{}.png", character, dress);
}

} // namespace

DressBoard::DressBoard(int character)
    : Sprite("talentScene/ui/attributeBg.png"), character(character),
      title(addSprite(this, titlePicture(character, 0), {.at = {50, 280}, .anchor = anchor::kBottomLeft})),
      status(addLabel(this, fonts::wb(), "", {.at = {250, 280}, .anchor = anchor::kBottomLeft})) {
    // Lets a fade of the board carry over to its children; the two inner panels pass it on in the
    // same way.
    setCascadeOpacity(true);
    status->setFixedHeight(title->getHeight() - 8); // level with the title
    addSprite(this, "talentScene/elements/splitLine.png", {.at = {getWidth() / 2, 270}});

    auto* window = addSprite(this, "dressScene/ui/showSpineBg.png", {.at = {140, 140}, .cascade = true});
    // The character files are numbered from 1, unlike the title pictures, which use the index as
    // it is.
    preview = window->addChild(SpineUtils::create(fmt::format("gameScene/player/character_{}", character + 1), 0.4f),
                               {.at = window->getCentre() + Vec2{10, -85}});
    preview->setAnimation("0_run", true);

    auto* list = addSprite(this, "dressScene/ui/showAddBg.png", {.at = {380, 160}, .cascade = true});
    // The wrap width is measured before scaling, hence the division: at a scale of 0.5 it would be
    // 360, drawn as 180.
    bonuses = addLabel(list, fonts::wb27(), "", {.at = {30, 140}, .anchor = anchor::kTopLeft, .scale = fonts::kCompact})
                  ->setLineWidth(180 / fonts::kCompact, Wrap::AfterCommas);
}

void DressBoard::show(int dress, bool isWorn) {
    const int stones = stonesToOpenDress(character, dress);
    title->setTexture(titlePicture(character, dress));
    status->setText(stones > 0 ? fmt::format("需要收集{}个魔星解锁。", stones) : "穿着中");
    // A costume that is open but not worn has no status, so the text set above stays hidden.
    status->setVisible(stones > 0 || isWorn);
    bonuses->setText(dressAddDes(character, dress));
    // The skins are named by the costume's number, so costume 2 wears skin "2".
    preview->setSkin(std::to_string(dress));
    // Black turns the preview into a silhouette while stones are missing; white restores its own
    // colours.
    preview->setColor(stones > 0 ? kBlack : kWhite);
}

} // namespace game
