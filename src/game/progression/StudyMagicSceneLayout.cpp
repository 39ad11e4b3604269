// The study panel's nodes, and what keeps them up with the profile.

#include "game/progression/StudyMagicScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"
#include "game/progression/rules/SkillStudy.h"
#include "game/progression/views/CostLine.h"
#include "game/progression/views/TopUpBar.h"
#include "game/widgets/CharacterBoard.h"
#include "game/widgets/MirroredPanel.h"
#include "game/widgets/Motions.h"
#include "game/widgets/RisingNotice.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

namespace game {
namespace {

/// The halo, and a newcomer's card, lie above her dimming.
constexpr int kMarkedZ = 13;

/// One lap round the halo's rim, from the middle of its left side.
ActionPtr xaunhuanAction() {
    constexpr float kCorner = 0.15f;
    // `moveBy` is relative, but `bezierTo` takes points in the halo, so each straight has to end
    // where the next curve begins. From (21, 312), 100 down gives (21, 212); the curve ends at
    // (51, 180), and 150 to the right gives (201, 180). The lap closes at (21, 312), ready to
    // repeat. The straights keep one speed of 200 units a second: 100 in 0.5, 150 in 0.75 and 200
    // in 1.
    return sequence(moveBy(0.5f, {0, -100}), bezierTo(kCorner, {21, 196}, {36, 180}, {51, 180}),
                    moveBy(0.75f, {150, 0}), bezierTo(kCorner, {216, 180}, {231, 196}, {231, 212}), moveBy(1, {0, 200}),
                    bezierTo(kCorner, {231, 428}, {216, 444}, {201, 444}), moveBy(0.75f, {-150, 0}),
                    bezierTo(kCorner, {36, 444}, {21, 428}, {21, 412}), moveBy(0.5f, {0, -100}));
}

} // namespace

std::string_view StudyMagicScene::playerSkillDes(int character, int skill) {
    constexpr Grid<std::string_view, kCharacterCount, 2> kOwnSkills{{
        {"冲刺后获得8秒活力光环，攻击冷却取消。", "能量槽每增加1%加5分。"},
        {"冲刺后获得8秒无敌光环，不会受到碰撞伤害。", "起跳离地一次加5分。"},
        {"冲刺后获得8秒黄金光环，金币分数加倍。", "飞行过程中每秒加10分。"},
        {"冲刺后获得8秒魔力光环，魔力消耗变为0。", "50%概率将金币变成蛋糕。"},
        {"冲刺后获得8秒魔力光环，魔力消耗变为0。", "能量槽每增加1%加5分。"},
    }};
    // Skill 0 is common to the heroines, so the table starts at skill 1: skill 2 of character 1 is
    // `kOwnSkills[1][1]`. The views point at string literals, so they stay valid after the return.
    return skill == 0 ? "战斗中按确定键可以使用一次冲刺。" : kOwnSkills[character][skill - 1];
}

// `keyHint` is built from `frame`, so `frame` has to stay declared before it. The cards, the halo
// and the cost lines must exist before `initResult()` and `updateResult()`, which write to them.
StudyMagicScene::StudyMagicScene() : character(Globe::playerType), frame(addTipsBg(4)), keyHint(addKeyHint(frame)) {
    for (int skill = 0; skill < kSkillCount; ++skill) addCard(skill);
    addHalo();
    addCosts();
    maximumNotice = frame->addChild(
        make<RisingNotice>(fmt::format("{}的魔法技能已升级到最大，无需再升级。", Player::playerName[1][character])),
        {.at = {0, 50}, .z = 101});
    // Waits at scale 0 until `study()` plays its fanfare.
    banner = addArmature(frame, "talentScene/elements/mofahuode.ExportJson", {.at = {0, 50}, .z = 20, .scale = 0});
    kindling = addArmature(frame, "talentScene/elements/dianliangmofa.ExportJson", {.z = 20, .visible = false});
    initResult();
    updateResult();
    if (MainScene::m_bIsNewHand) addGuidance();
}

std::string StudyMagicScene::skillTitle(int skill) const {
    // The first skill has one picture for the heroines; skill 1 of character 2 gives
    // `playerSkill2_1.png`.
    return skill == 0 ? "talentScene/ui/playerSkill.png"
                      : fmt::format("talentScene/ui/playerSkill{}_{}.png", character, skill);
}

void StudyMagicScene::addCard(int skill) {
    constexpr float kTextScale = 0.88f; // so that the longest description fits its card
    auto* body = addMirroredPanel(frame, "talentScene/ui/studyBg.png", {.anchor = anchor::kLeft});
    const auto [width, height] = body->getContentSize();
    // Cards stand 30 apart, whatever their width: with a width of 200 their left edges would be at
    // -350, -120 and 110.
    body->setPosition((width + 30) * skill - 350, 0.8f * frame->getHeight());

    auto* icon =
        addSprite(body, CharacterBoard::skillIcon(character, skill, false), {.at = {width / 2 + 3, 0.64f * height}});
    addSprite(body, skillTitle(skill), {.at = {width / 2 - 55, 0.52f * height}, .anchor = anchor::kLeft});
    addLabel(body, fonts::wb(), playerSkillDes(character, skill),
             {.at = {width / 2 - 70, 0.4f * height}, .anchor = anchor::kLeft, .scale = kTextScale})
        ->setLineWidth(150 / kTextScale);
    // `cards` has three places, so `kSkillCount` must not exceed 3.
    cards[skill] = {body, icon};
}

void StudyMagicScene::addHalo() {
    halo = addMirroredPanel(frame, "talentScene/ui/guangquan.png",
                            {.z = kMarkedZ, .anchor = anchor::kLeft, .visible = false});
    // The spark waits for the frame to pop in, or it would leave a streak across the cards.
    halo->scheduleOnce(0.3f, [this] {
        // Starts on the left side at x 21, where the lap begins. As a child of the halo, the spark
        // moves with it from card to card.
        addParticles(halo, "talentScene/elements/xxmflz.plist", {.at = {21, halo->getHeight() / 2}})
            ->runAction(repeatForever(xaunhuanAction()));
    });
}

void StudyMagicScene::addCosts() {
    addSprite(frame, "talentScene/elements/splitLine.png", {.at = {0, -68}, .opacity = 200})->setScaleX(1.53f);
    auto* box = addSprite(frame, "talentScene/ui/study.png", {.at = {0, -125}});
    box->setScaleX(1.05f);
    // The first title is a placeholder, which `updateMoneyData()` replaces with that of the skill
    // on offer.
    offeredTitle = addSprite(box, skillTitle(0), {.at = box->getCentre() + Vec2{30, 25}});
    books = frame->addChild(make<CostLine>("talentScene/ui/magicIces.png", 5), {.at = {-120, -180}});
    starDiamonds = frame->addChild(make<CostLine>("talentScene/ui/needToken.png", 10), {.at = {80, -180}});
    topUp = frame->addChild(make<TopUpBar>("补足魔法书"));
}

// Dims the panel at height 10 and lifts the card on offer to 13, with its backing at 12 and the
// arrow at 15. The banner and the kindling, at 20, still show above them. The card is chosen once,
// when the panel is built.
void StudyMagicScene::addGuidance() {
    Node* card = cards[skillOnOffer(character)].body;
    card->setZOrder(kMarkedZ);
    addColorLayer(frame, kBlack, {.at = -kScreenCentre, .z = 10, .opacity = 150});
    const Vec2 at = card->getPosition() + Vec2{-32, 25};
    addSprite(frame, "talentScene/ui/spritechoose.png", {.at = at, .z = kMarkedZ - 1, .anchor = anchor::kLeft});
    addSprite(frame, "mainScene/ui/arrow(1).png", {.at = at + Vec2{145, 115}, .z = kMarkedZ + 2})
        ->runAction(bob(0.5f, {0, 20}));
}

/// Marks the skill that comes next.
void StudyMagicScene::initResult() {
    // With no skill left to mark, the halo stays as it was, hidden by `study()` or not yet shown.
    if (knowsEverySkill(character)) return;
    const int skill = skillOnOffer(character);
    const auto [body, icon] = cards[skill];
    // The icon is lit although the skill is not learned yet; the pulse and the halo tell it from
    // the learned ones.
    icon->setTexture(CharacterBoard::skillIcon(character, skill, true));
    icon->runAction(pulse(1.1f, 1.2f));
    // The halo's rim is 21 in from its own left edge, so this shift lays the rim on the card's
    // edge.
    halo->place({.at = body->getPosition() - Vec2{21, 0}, .visible = true});
}

// Brings the panel up with the profile. It is called when the panel is built, on idle frames and
// when a new icon lights, so it has to bear repeating.
void StudyMagicScene::updateResult() {
    for (int skill = 0; skill < skillsLearned(character); ++skill)
        cards[skill].icon->setTexture(CharacterBoard::skillIcon(character, skill, true));
    activateLearnedSkills(character);
    topUp->showPrice(priceOfMissingBooks(character));
    updateMoneyData();
}

void StudyMagicScene::updateMoneyData() {
    // Cost and title are asked for even when every skill is known, so both lookups have to answer
    // then too; the flag tells the cost lines of that case.
    const SkillCost cost = costOfSkillOnOffer(character);
    books->show(cost.books, Player::allMagicNum[character], knowsEverySkill(character));
    starDiamonds->show(cost.starDiamonds, HttpUtils::starDiamonds(), knowsEverySkill(character));
    offeredTitle->setTexture(skillTitle(skillOnOffer(character)));
}

} // namespace game
