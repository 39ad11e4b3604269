/*
 * Maps a share number to at most two loads, one from the list for every run and one from the
 * endless list, so that a caller counting up from 0 spreads the reading over many calls.
 */
#include "game/run/Preload.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/run/RunState.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kAlways[] = {
    "effects/EAT_TX_02_3.ExportJson", "effects/battle_2duantiao.ExportJson", "effects/gongjixiaoguo.ExportJson",
    "elements/yingfubaozha.ExportJson", "elements/obj_magnet.ExportJson", "elements/coin1.png", "elements/coin2.png", "elements/coin3.png",
};

/// What any later chunk of an endless run may hold.
constexpr std::string_view kEndless[] = {
    "elements/Fire.ExportJson", "elements/obj_6_stone.ExportJson", "elements/stonesmoke.ExportJson", "elements/obj_6_roadcrash.ExportJson",
    "elements/obj_note.ExportJson", "effects/sudutisheng.ExportJson", "elements/obj_6_road0.png", "elements/obj_6_road1.png",
    "elements/obj_6_road2.png", "elements/obj_6_road3.png", "elements/obj_6_road4.png",
};

void preload(std::string_view name) {
    const std::string file = fmt::format("gameScene/{}", name);
    if (name.ends_with(".png")) {
        textures::load(file);
    } else {
        // The armature is built only for the reading this causes; the result is not kept.
        make<Armature>(file);
    }
}

} // namespace

void preloadShare(int share) {
    static_assert(std::size(kAlways) < kPreloadShares && std::size(kEndless) < kPreloadShares);
    // Share 3 of an endless run reads yingfubaozha here and obj_6_roadcrash below. The lists hold
    // 8 and 11 files, so shares 11 to 17 read nothing.
    if (share >= 0 && share < std::ssize(kAlways)) preload(kAlways[share]);
    if (share >= 0 && share < std::ssize(kEndless) && RunState::isEndless()) preload(kEndless[share]);
}

} // namespace game
