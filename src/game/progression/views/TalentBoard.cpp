/*
 * Adds previews to the character board: the next star to buy, the value it would bring, and a
 * skill on offer. At most one star is previewed at a time, remembered in previewStar, and
 * levelUpTip clears the old preview before it makes another. The halo serves as both decoration
 * and state, since its visibility answers isOfferingSkill.
 */
#include "game/progression/views/TalentBoard.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/progression/rules/Training.h"
#include "game/widgets/Motions.h"
#include "game/world/player/Player.h"

#include <utility>

namespace game {
namespace {

/// The later heroines have longer rows of stars.
CharacterBoard::Columns columnsFor(int character) {
    return character < 2 ? CharacterBoard::Columns{.firstStar = 110, .value = 200}
                         : CharacterBoard::Columns{.firstStar = 90, .value = 220};
}

} // namespace

TalentBoard::TalentBoard(int character)
    : CharacterBoard(character, columnsFor(character)),
      starGlow(
          addParticles(this, "talentScene/elements/xuanwotexiao.plist", {.z = 5, .scale = 0.3f, .visible = false})),
      halo(addSprite(this, "talentScene/elements/guangquan.png", {.visible = false})),
      previewText(addNode(this, {.z = 2, .cascade = true})) {
    refresh(true);
}

void TalentBoard::levelUpTip(int lastTrained) {
    clearArray();
    // The attribute after the last one is the first again. kNoMorePreviews gives a remainder of
    // -1, which the next line turns away; -1 as lastTrained would start at attribute 0.
    const int attribute = (lastTrained + 1) % kAttributeCount;
    if (attribute < 0 || isAttributeFull(character, attribute)) return;

    const AttributeRow& row = attributes[attribute];
    const int litStars = Player::levelCount[character][attribute];
    // Stars count from 0, so with 3 lit this is stars[3], the fourth, and the text shows the value
    // for level 4. The check for a full attribute keeps the index inside the row.
    previewStar = row.stars[litStars];
    previewStar->setTexture("talentScene/elements/xing2.png");
    previewStar->runAction(repeatForever(blink(1, 3)));
    addWavingText(valueText(attribute, litStars + 1), {row.value->getPositionX(), previewStar->getPositionY()});
}

// Adds one label for each byte, so the text must consist of single-byte characters.
void TalentBoard::addWavingText(std::string_view text, Vec2 start) {
    constexpr float kBeat = 0.125f;
    constexpr int kBeatsOfRest = 5;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        auto* letter = addLabel(previewText, fonts::wb(), text.substr(i, 1),
                                {.at = start, .anchor = anchor::kLeft, .scale = kValueScale, .color = kGreen});
        // The two delays of a letter always add up to the same time, which keeps the wave in step.
        // With 4 letters, each loop takes 0.5 + (4 + 5) * 0.125 = 1.625 seconds.
        letter->runAction(loop(delay(i * kBeat), jumpBy(0.5f, {}, 5, 1), delay((length + kBeatsOfRest - i) * kBeat)));
        start.x += kValueScale * letter->getWidth();
    }
}

void TalentBoard::clearArray() {
    previewText->removeAllChildren();
    // Forgetting the star here makes a second call harmless.
    Sprite* star = std::exchange(previewStar, nullptr);
    if (!star) return;
    star->stopAllActions();
    // The blink may have been stopped while the star was hidden.
    star->setVisible(true);
    // This darkens the star whatever the level is by now, so one that was bought meanwhile has to
    // be lit afterwards.
    star->setTexture(kUnlitStar);
}

void TalentBoard::holdBackNewStar(int attribute) {
    // The level must already include the purchase, and so be at least 1: level 3 darkens stars[2].
    Sprite* star = attributes[attribute].stars[Player::levelCount[character][attribute] - 1];
    star->setTexture(kUnlitStar);
    starGlow->setPosition(star->getPosition());
}

void TalentBoard::offerSkill(std::optional<int> skill) {
    refreshSkills();
    for (Sprite* icon : skills) {
        icon->stopAllActions();
        // A pulse that was cut short leaves the icon at an odd size.
        icon->place({.scale = 1, .cascade = true});
    }
    halo->setVisible(skill.has_value());
    if (!skill) return;

    Sprite* icon = skills[*skill];
    icon->setTexture(skillIcon(character, *skill, true));
    icon->addChild(halo, {.at = icon->getCentre()});
    icon->runAction(pulse(1.2f, 1));
}

void TalentBoard::fadeAway() {
    stopAllActions();
    runAction(fadeOut(0.5f));
    levelBar->setVisible(false);
    showStarGlow(false);
}

} // namespace game
