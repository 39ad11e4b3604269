/*
 * Handles shells, which either throw the player up or hold her, and whose sides block her. Each
 * call first looks for a landing, then centres her if a devil flower has her, and last checks the
 * sides.
 */
#include "game/run/collisions/SpringCollisions.h"

#include "engine/animation/Skeleton.h"
#include "game/foundation/Globe.h"
#include "game/run/collisions/Touching.h"
#include "game/world/RunWorld.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"
#include "game/world/terrain/Shell.h"

namespace game {

namespace {

using World = RunWorld;

void landOn(Shell& shell, Player& player) {
    shell.trigger();
    if (shell.type == ShellType::DevilFlower) {
        player.isOnDevilFlower = true;
        player.skeleton->setAnimation("3_jump_land", false);
        Globe::playEffect("music/sfx_r_devilflower.ogg");
    } else {
        player.isSlowFall = true;
        player.isDropping = false;
        player.bounce(PlayerRules::kSpringSpeed);
        Globe::playEffect("music/sfx_r_shell.ogg");
    }
}

void stopAtSides(Player& player) {
    const Rect body = player.getRect().movedBy({World::mapBeMoveSpeed, 0});
    for (const Shell* shell : World::shellVector) {
        const Rect rect = shell->getRect();
        // Once her left edge has reached the shell's left edge she is no longer in front of it,
        // and is not pushed back.
        if (shell->state != Shell::State::Idle || !rect.intersects(body) || body.left() >= rect.left()) continue;
        if (body.bottom() >= rect.top() || body.top() - PlayerRules::kHeadRoom <= rect.bottom()) continue;
        // Her right edge ends on the shell's left edge: a shell at 500 and a width of 80 give 460.
        // The world's copy and the player's own position are set together to keep them equal.
        World::playerX = rect.left() - body.width / 2;
        player.setXY(World::playerX, player.y);
    }
}

} // namespace

void collisionWithShell() {
    Player& player = *World::player;
    forEachTouched(World::shellVector, Shell::State::Idle, [&](Shell& shell) {
        if (stomps(shell.getRect())) landOn(shell, player);
    });
    if (player.isOnDevilFlower) {
        // No state is asked for, so a shell that has left Idle still holds her. This also runs in
        // the very call in which she landed.
        forEachTouched(World::shellVector, [&](const Shell& shell) { player.setXY(shell.middleX(), World::playerY); });
    }
    if (!player.isAfterTransform && !player.isNotePower) stopAtSides(player);
}

} // namespace game
