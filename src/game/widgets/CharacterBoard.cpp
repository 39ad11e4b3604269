#include "game/widgets/CharacterBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr std::array kAttributePictures{"magicDown", "magicUp", "propAdd", "cdDown"};
constexpr int kMaxLevelColumn = 4;
constexpr int kPetSkill = 3;
constexpr std::string_view kLitStar = "talentScene/elements/xing.png";
constexpr std::string_view kUnlitStar = "talentScene/elements/xing1.png";

} // namespace

CharacterBoard::CharacterBoard(int character) : Sprite("talentScene/ui/attributeBg.png"), character(character) {
    setCascadeOpacity(true);
    addHeading();
    for (int kind = 0; kind < std::ssize(attributes); ++kind) addAttribute(kind);
    addSprite(this, "talentScene/elements/splitLine.png",
              {.at = {getWidth() / 2, 0.36f * getHeight()}, .opacity = 200});
    addSkills();
}

void CharacterBoard::addHeading() {
    const float y = 0.9f * getHeight();
    auto* name = addSprite(this, fmt::format("talentScene/ui/{}.png", Player::playerName[0][character]),
                           {.at = {getWidth() / 2 - 200, y}});
    auto* sign = addSprite(this, "talentScene/ui/lv.png");
    sign->setPosition(name->getBoundingBox().right() + sign->getWidth(), y);
    level = addLabel(this, fonts::wb(), "", {.at = {sign->getBoundingBox().right() + 20, y}});

    auto* track = addSprite(this, "talentScene/ui/levelProgressBg.png",
                            {.at = {0.4f * getWidth(), y}, .anchor = anchor::kLeft, .cascade = true});
    levelBar = addSprite(track, "talentScene/ui/levelProgress.png",
                         {.at = {8.5f, track->getHeight() / 2 + 2}, .anchor = anchor::kLeft});
}

void CharacterBoard::addAttribute(int kind) {
    const bool isLeft = kind % 2 == 0;
    const float y = (kind < 2 ? 0.7f : 0.5f) * getHeight();
    AttributeRow& row = attributes[kind];

    addSprite(this, fmt::format("talentScene/ui/{}.png", kAttributePictures[kind]),
              {.at = {(isLeft ? 0.2f : 0.65f) * getWidth(), y}});
    row.value = addLabel(this, fonts::wb(), "", {.at = {isLeft ? 192 : 442, y + 13}, .anchor = anchor::kLeft});
    for (int i = 0; i < Player::talentMaxLevel[character][kind]; ++i) {
        auto* star = row.stars.emplace_back(addSprite(this, kUnlitStar));
        star->setPosition({(isLeft ? 90 : 325) + i * star->getWidth(), y - 15});
    }
}

void CharacterBoard::addSkills() {
    for (int i = 0; i < std::ssize(skills); ++i) {
        skills[i] = addSprite(this, skillPicture(i));
        const float width = skills[i]->getWidth();
        const float gap = (getWidth() - 4 * width) / 5;
        skills[i]->setPosition({gap + width / 2 + i * (gap + width), 0.2f * getHeight()});
    }
}

std::string CharacterBoard::skillPicture(int skill) const {
    const bool isLearned = skill == kPetSkill ? Pet::isHasPet[character] : skill < Player::skillActiveNum[character][0];
    const auto* shade = isLearned ? "" : "_gray";
    if (skill == 0) return fmt::format("talentScene/icon/playerSkillIcon{}.png", shade);
    if (skill == kPetSkill) return fmt::format("talentScene/icon/skill3_{}{}.png", character, shade);
    return fmt::format("talentScene/icon/playerSkillIcon{}_{}{}.png", character, skill, shade);
}

void CharacterBoard::refresh(bool isUnlocked) {
    const auto& maxima = Player::talentMaxLevel[character];
    level->setNumber(Player::playerLv[character]);
    levelBar->setScaleX(static_cast<float>(Player::playerLv[character] - 1) / (maxima[kMaxLevelColumn] - 1));

    for (int kind = 0; kind < std::ssize(attributes); ++kind) {
        const AttributeRow& row = attributes[kind];
        const int litStars = isUnlocked ? Player::levelCount[character][kind] : maxima[kind];
        row.value->setText(fmt::format("{:.1f}%", litStars * Player::playerPropAddInit[kind] * 100));
        for (int i = 0; i < std::ssize(row.stars); ++i) row.stars[i]->setTexture(i < litStars ? kLitStar : kUnlitStar);
    }
    for (int i = 0; i < std::ssize(skills); ++i) {
        skills[i]->setTexture(skillPicture(i));
        skills[i]->setVisible(isUnlocked);
    }
}

} // namespace game
