/*
 * Draws a character's board: heading with level, four attributes with stars, and a row of skills.
 * The constructor only lays out the parts, with empty texts, unlit stars and grey icons; `refresh`
 * fills them from the current `Player` and `Pet` data and has to be called before showing the
 * board and after that data changes. It swaps textures and texts and creates no nodes, so it can
 * be repeated.
 */
#include "game/widgets/CharacterBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

// Indexed by attribute kind, like the columns of `talentMaxLevel` and `levelCount`, so the order
// must stay in step with them.
constexpr std::array kAttributePictures{"magicDown", "magicUp", "propAdd", "cdDown"};
// In a row of `talentMaxLevel` the columns before this one hold the attributes' star limits; this
// one holds the character's highest level.
constexpr int kMaxLevelColumn = 4;
constexpr std::string_view kLitStar = "talentScene/elements/xing.png";

} // namespace

CharacterBoard::CharacterBoard(int character, Columns columns) : Sprite(kBackground), character(character) {
    // Lets a fade of the board reach its children. The level bar's track needs the same setting to
    // pass it on to the bar.
    setCascadeOpacity(true);
    addHeading();
    for (int kind = 0; kind < std::ssize(attributes); ++kind) addAttribute(kind, columns);
    addSprite(this, "talentScene/elements/splitLine.png",
              {.at = {getWidth() / 2, 0.36f * getHeight()}, .opacity = 200});
    addSkills();
}

void CharacterBoard::addHeading() {
    const float y = 0.9f * getHeight();
    auto* name = addSprite(this, fmt::format("talentScene/ui/{}.png", Player::playerName[0][character]),
                           {.at = {getWidth() / 2 - 200, y}});
    auto* sign = addSprite(this, "talentScene/ui/lv.png");
    // Placed after creation because the offset depends on the picture's own width.
    sign->setPosition(name->getBoundingBox().right() + sign->getWidth(), y);
    level = addLabel(this, fonts::wb(), "", {.at = {sign->getBoundingBox().right() + 20, y}});

    auto* track = addSprite(this, "talentScene/ui/levelProgressBg.png",
                            {.at = {0.4f * getWidth(), y}, .anchor = anchor::kLeft, .cascade = true});
    levelBar = addSprite(track, "talentScene/ui/levelProgress.png",
                         {.at = {8.5f, track->getHeight() / 2 + 2}, .anchor = anchor::kLeft});
}

void CharacterBoard::addAttribute(int kind, Columns columns) {
    // Kinds 0 and 1 form the upper row and 2 and 3 the lower, with even kinds on the left.
    const bool isLeft = kind % 2 == 0;
    const float y = (kind < 2 ? 0.7f : 0.5f) * getHeight();
    AttributeRow& row = attributes[kind];

    addSprite(this, fmt::format("talentScene/ui/{}.png", kAttributePictures[kind]),
              {.at = {(isLeft ? 0.2f : 0.65f) * getWidth(), y}});
    row.value =
        addLabel(this, fonts::wb(), "",
                 {.at = {columns.value + (isLeft ? 0 : 250), y + 13}, .anchor = anchor::kLeft, .scale = kValueScale});
    // Makes one star for each level the attribute can reach, so the row's length is fixed here and
    // `refresh` only decides how many are lit.
    for (int i = 0; i < Player::talentMaxLevel[character][kind]; ++i) {
        auto* star = row.stars.emplace_back(addSprite(this, kUnlitStar));
        star->setPosition({columns.firstStar + (isLeft ? 0 : 235) + i * star->getWidth(), y - 15});
    }
}

void CharacterBoard::addSkills() {
    for (int i = 0; i < std::ssize(skills); ++i) {
        skills[i] = addSprite(this, skillIcon(character, i, false));
        const float width = skills[i]->getWidth();
        // Four icons leave five equal gaps, the outer edges included. On a board 600 wide with
        // icons of 90 the gap is 48, so the centres lie at 93, 231, 369 and 507.
        const float gap = (getWidth() - 4 * width) / 5;
        skills[i]->setPosition({gap + width / 2 + i * (gap + width), 0.2f * getHeight()});
    }
}

std::string CharacterBoard::skillIcon(int character, int skill, bool isLit) {
    const auto* shade = isLit ? "" : "_gray";
    // The first skill has one picture shared by all characters; the others carry the character's
    // index in their names.
    if (skill == 0) return fmt::format("talentScene/icon/playerSkillIcon{}.png", shade);
    if (skill == kPetSkill) return fmt::format("talentScene/icon/skill3_{}{}.png", character, shade);
    return fmt::format("talentScene/icon/playerSkillIcon{}_{}{}.png", character, skill, shade);
}

std::string CharacterBoard::valueText(int kind, int litStars) {
    // A step of 0.02 with 3 lit stars gives 6.0%.
    return fmt::format("{:.1f}%", litStars * Player::playerPropAddInit[kind] * 100);
}

void CharacterBoard::refresh(bool isUnlocked) {
    const auto& maxima = Player::talentMaxLevel[character];
    level->setNumber(Player::playerLv[character]);
    // Level 1 shows an empty bar and the highest level a full one: level 5 of 9 gives 4 / 8, half
    // the width. The highest level must be above 1, or the divisor is zero.
    levelBar->setScaleX(static_cast<float>(Player::playerLv[character] - 1) / (maxima[kMaxLevelColumn] - 1));

    for (int kind = 0; kind < std::ssize(attributes); ++kind) {
        const AttributeRow& row = attributes[kind];
        // A locked character is shown with all her stars lit and the values they would give, as a
        // preview.
        const int litStars = isUnlocked ? Player::levelCount[character][kind] : maxima[kind];
        row.value->setText(valueText(kind, litStars));
        for (int i = 0; i < std::ssize(row.stars); ++i) row.stars[i]->setTexture(i < litStars ? kLitStar : kUnlitStar);
    }
    refreshSkills();
    for (Sprite* skill : skills) skill->setVisible(isUnlocked);
}

void CharacterBoard::refreshSkills() {
    for (int i = 0; i < std::ssize(skills); ++i) {
        // The pet skill depends on owning the pet. The others are learned in order, so a count of
        // 2 lights skills 0 and 1.
        const bool isLearned = i == kPetSkill ? Pet::isHasPet[character] : i < Player::skillActiveNum[character][0];
        skills[i]->setTexture(skillIcon(character, i, isLearned));
    }
}

} // namespace game
