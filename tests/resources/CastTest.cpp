// Builds one of everything that takes its files from a table. What is missing is a fault, and a fault fails the test.

#include "SourceLines.h"
#include "engine/animation/Skeleton.h"
#include "game/foundation/Globe.h"
#include "game/progression/DressScene.h"
#include "game/progression/StudyMagicScene.h"
#include "game/progression/TalentActiveScene.h"
#include "game/progression/TalentScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/results/ItemBoard.h"
#include "game/widgets/CharacterBoard.h"
#include "game/widgets/MenuDecoration.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/Effect.h"
#include "game/world/map/Hall.h"
#include "game/world/player/Pet.h"
#include "support/StagedRun.h"

#include <set>

using namespace game;

namespace {

using Cast = StagedRun;

/// The heroines' animations are the literals that begin like "0_run".
std::set<std::string> heroineAnimations() {
    std::set<std::string> names;
    // Takes a literal that starts with digits followed directly by an underscore. For "0_run" the
    // digits end at 1, where the underscore is, so it is taken; "_run" gives 0 and is left out,
    // and so is text made of digits alone.
    for (const SourceLine& line : gameSourceLines())
        for (const std::string& text : line.literals())
            if (const auto end = text.find_first_not_of("0123456789"); end > 0 && end != text.npos && text[end] == '_')
                names.insert(text);
    return names;
}

TEST_F(Cast, EveryHeroineRunsInEveryCostumeWithHerPet) {
    const auto animations = heroineAnimations();
    // If the scan found nothing, the loop over the animations would pass without testing any, so
    // one known name has to be there.
    ASSERT_TRUE(animations.contains("0_run"));
    Pet::isHasPet.fill(true);
    // The counter is a reference to the global choice of heroine itself, so each stage() below
    // builds the heroine whose turn it is.
    for (int& heroine = Globe::playerType = 0; heroine < kCharacterCount; ++heroine) {
        stage(TestMap().ground());
        for (const std::string& name : animations) player().skeleton->setAnimation(name, false);
        for (const bool isLastRescue : {false, true}) {
            Run::isPetSaved = isLastRescue;
            player().pet->rescue({});
        }
        for (int costume = 0; costume < std::ssize(Player::dressActive[heroine]); ++costume) {
            Player::playerDressID[heroine] = costume;
            Player::addFigure(Run::gameLayer, {});
            const auto figure = make<HeroineFigure>(heroine);
            // Each costume has an animation number of its own: costume 0 plays 1, costume 1 plays
            // 3 and costume 2 plays 5.
            figure->play(2 * costume + 1, false);
        }
    }
    // The loop leaves the shared value one past the last heroine, which is no valid choice for
    // whatever runs next.
    Globe::playerType = 0;
}

TEST_F(Cast, EveryHeroineHasHerMenus) {
    // Comes before the scenes are created, so that they are built with every costume active.
    for (auto& costumes : Player::dressActive) costumes.fill(true);
    for (int heroine = 0; heroine < kCharacterCount; ++heroine) {
        Globe::playerType = heroine;
        // The icons depend on whether she has her pet, so each heroine goes through the menus once
        // without it and once with it.
        for (const bool hasPet : {false, true}) {
            Pet::isHasPet[heroine] = hasPet;
            TalentScene::create();
            StudyMagicScene::create();
            TalentActiveScene::create();
            DressScene::create();
            for (int skill = 0; skill <= CharacterBoard::kPetSkill; ++skill)
                make<Sprite>(CharacterBoard::skillIcon(heroine, skill, hasPet));
        }
    }
    // The boards take no heroine, so one round of them is enough.
    for (int board = 0; board < ItemBoard::kBoardCount; ++board) make<ItemBoard>(board, 0);
}

TEST_F(Cast, EverySceneryKindEffectBossAndBulletHasItsPictures) {
    stage(TestMap().ground());
    Node* layer = Run::gameLayer;
    for (const int set : {kRuins, kBlossomValley}) {
        // Set before the scenery is made, so that each of the two sets is asked for its own
        // pictures.
        SelectMapScene::mapIndex = set;
        for (int kind = 0; kind <= static_cast<int>(HallKind::DashPrompt); ++kind) make<Hall>(layer, HallKind{kind});
    }
    // The loops here run by number up to a named last kind. A new kind with a higher number is not
    // covered until the bound is moved to it.
    for (int id = 0; id <= static_cast<int>(EffectId::MagicPotion); ++id)
        make<Effect>(EffectId{id}, layer)->play(0, false);
    for (int kind = 0; kind <= static_cast<int>(BulletKind::Ray); ++kind) make<Bullet>(BulletKind{kind}, layer);
    for (const BossType type : {BossType::Wolf, BossType::Viper, BossType::Harpist}) make<Boss>(layer, type);
}

} // namespace
