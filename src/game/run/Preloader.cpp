/*
 * Builds a queue of file paths for the chosen mode and map, then reads one file from its front on
 * each call of loadNext. The constructor looks at RunState::gameMode and SelectMapScene::mapIndex,
 * so both must be set before it runs. Files load in the order in which they are added, and the
 * extension alone decides how each is read.
 */
#include "game/run/Preloader.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/foundation/SpineUtils.h"
#include "game/run/RunState.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/WorldConstants.h"

#include <fmt/core.h>

namespace game {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr std::string_view kArmature = ".ExportJson";

} // namespace

Preloader::Preloader() {
    // For example, the folder "ui" with the name "readygo" gives gameScene/ui/readygo.ExportJson.
    const auto add = [this](std::string_view folder, std::string_view extension, Names names) {
        for (std::string_view name : names) files.push_back(fmt::format("gameScene/{}/{}{}", folder, name, extension));
    };
    // First, since the boss is built early and would read them all in one step.
    if (RunState::gameMode == GameMode::Boss) {
        add("boss", kArmature,
            {"shikongmen_boss", "effect_boss_xuli", "effect_boss_siwang", "effect_boss_jingjiexian"});
        add("bullet", kArmature,
            {"effect_attack_1", "effect_attack_2", "effect_boss1_bailang", "effect_boss_dushe", "effect_boss3_jixian"});
        add("effects", kArmature, {"effect_attackenemy_1", "effect_attackenemy_2"});
        add("ui", kArmature, {"effect_boss_shibai"});
    }
    if (RunState::gameMode == GameMode::Timed) {
        add("effects", kArmature, {"shijianhuifu"});
        add("ui", kArmature, {"shijianhaojin"});
    }
    // isEndless accepts GameMode::Endless alone, so EndlessWithEnd takes the else branch along
    // with the plain, timed, race and boss modes.
    if (RunState::isEndless()) {
        add("elements", kArmature,
            {"Fire", "obj_6_stone", "stonesmoke", "obj_6_roadcrash", "obj_note", "dianliangmofa"});
        add("elements", kArmature, {"obj_6_platform0", "obj_6_platform1", "obj_6_platform2", "obj_6_platform3"});
        add("elements", ".png", {"obj_6_road0", "obj_6_road1", "obj_6_road2", "obj_6_road3", "obj_6_road4"});
        add("elements", kArmature, {"obj_4_fire", "obj_angle", "obj_demon", "obj_shell"});
        add("effects", kArmature, {"sudutisheng"});
        add("ui", kArmature, {"chuangguanjieshu"});
    } else {
        add("ui", kArmature, {"chuangguanchenggong", "tiaozhanshibai"});
    }
    // The map's own files are added whatever the mode is.
    if (SelectMapScene::mapIndex == kFireflyForest) add("elements", ".json", {"obj_3_lightball"});
    if (SelectMapScene::mapIndex == kBlossomValley) add("elements", kArmature, {"obj_4_flower"});
    add("ui", kArmature, {"readygo"});
    add("effects", kArmature, {"EAT_TX_02_3", "battle_2duantiao", "gongjixiaoguo", "sfx_drowning"});
    add("elements", kArmature, {"yingfubaozha", "obj_magnet", "obj_treasure", "obj_bomb"});
    add("elements", ".png", {"coin1", "coin2", "coin3", "downTime0", "downTime1", "downTime2", "downTime3"});
    add("elements", ".plist", {"yingfubaozhatuowei"});
}

void Preloader::loadNext() {
    // Calls may go on after the last file; they do nothing.
    if (files.empty()) return;
    const std::string& file = files.front();
    // The comparison heeds case, so ".ExportJson" does not also match ".json" below and each file
    // is read by one branch.
    if (file.ends_with(kArmature)) make<Armature>(file);
    if (file.ends_with(".png")) textures::load(file);
    if (file.ends_with(".plist")) make<ParticleSystem>(file);
    // The name is passed without its extension, as in gameScene/elements/obj_3_lightball.
    if (file.ends_with(".json")) SpineUtils::create(file.substr(0, file.rfind('.')), 1);
    // Has to come last, because file refers to the string that this destroys.
    files.pop_front();
}

} // namespace game
