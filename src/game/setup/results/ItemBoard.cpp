/*
 * Builds a ring of sockets around a faint costume picture and plays the steps that fill and open
 * it. Throughout, stones[i] belongs to sockets[i]: the constructor places the owned stones first
 * and takeStones appends the new ones. The methods that animate only start their actions and
 * return, so the caller has to poll isStill before it moves to the next step. isFull tells whether
 * the costume can be revealed.
 */
#include "game/setup/results/ItemBoard.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/setup/Dial.h"
#include "game/setup/results/ResultParts.h"
#include "game/setup/results/WonStone.h"
#include "game/setup/rules/LevelResult.h"
#include "game/widgets/Motions.h"

#include <fmt/core.h>

namespace game {
namespace {

/// The picture number of each board's costume.
constexpr std::array<int, ItemBoard::kBoardCount> itemIdData{1, 4, 7, 10};
/// The stones that each board needs.
constexpr auto itemRequestStarData = filledWith<ItemBoard::kBoardCount>(kStonesPerTier);

} // namespace

ItemBoard::ItemBoard(int boardIndex, int ownedStones) {
    setScale(0);
    addSprite(this, "resultScene/t1.png", {.at = {640, 600}});
    base = addLoopingArmature(this, "resultScene/dizuo.ExportJson", {.at = kCentre, .z = 2});
    item = addSprite(this, fmt::format("resultScene/itemIcon{}.png", itemIdData[boardIndex]),
                     {.at = kCentre, .z = 3, .opacity = 76});
    flare = addSprite(this, "resultScene/e8.png", {.at = kCentre, .z = 6, .visible = false});

    const int currentItemRequestStar = itemRequestStarData[boardIndex];
    // Whole steps of the rim, so six sockets leave a wider gap between the last and the first.
    const int spacing = static_cast<int>(kResultRadius) / currentItemRequestStar;
    // The division drops the remainder: with six sockets, 165 / 6 gives 27, so they stand 0, 27,
    // 54 and so on up to 135 steps from the top of the rim.
    for (int i = 0; i < currentItemRequestStar; ++i) {
        const Vec2 place = kCentre + rimPoint(kResultRadius, kResultRimTop + static_cast<float>(i * spacing));
        auto* frame = addSprite(this, "resultScene/e6.png", {.at = place, .z = 4});
        sockets.push_back(
            {frame, addArmature(frame, "resultScene/xingxingshan.ExportJson", {.at = frame->getCentre()})});
        // Owned stones beyond the number of sockets are not drawn, which keeps stones from
        // outgrowing sockets.
        if (i < ownedStones)
            stones.push_back(addSprite(this, kStonePicture, {.at = place, .z = 5, .scale = WonStone::kBoardScale}));
    }
}

bool ItemBoard::isStill() const {
    // The base loops until the reveal, so its completion counts only after revealItem has started
    // the single opening. The costume's own fade is not waited for.
    return areStill(stones) && !flare->hasRunningActions() && (!isRevealed || base->isComplete());
}

void ItemBoard::takeStones(std::vector<WonStone*>& waiting) {
    // Each stone appended to stones moves the next free socket on by one and brings isFull closer.
    // Stones that find no room stay in waiting for the caller.
    for (int turn = 1; !waiting.empty() && !isFull(); ++turn) {
        WonStone* stone = addChild(waiting.front(), {.z = 5});
        waiting.erase(waiting.begin());
        // The turn staggers the stones: the first passes 0.5 and loses its spark after 1 second,
        // the second passes 1 and loses it after 1.5.
        stone->flyToSlot(sockets[stones.size()].frame->getPosition(), turn * 0.5f);
        stone->runAction(sequence(delay((turn + 1) * 0.5f), call([stone] { stone->hideSpark(); })));
        stones.push_back(stone);
        log("gotStarVector.size():{}", waiting.size());
    }
}

void ItemBoard::bounceStones() {
    log("addedStarVector.size():{}", stones.size());
    // Indexing sockets by stone is in range because neither the constructor nor takeStones adds
    // more stones than there are sockets.
    for (std::size_t i = 0; i < stones.size(); ++i) {
        stones[i]->runAction(popIn(1.8f, WonStone::kBoardScale));
        sockets[i].glint->play(0, false);
    }
}

void ItemBoard::flash() {
    flare->setVisible(true);
    // The sound comes first, then a second's wait, then half a second of growing and fading.
    // isStill stays false for all of it.
    flare->runAction(
        sequence(cue(ResultSound::NewItem), delay(1), easeSineIn(spawn(scaleTo(0.5f, 10), fadeOut(0.5f)))));
}

void ItemBoard::revealItem() {
    isRevealed = true;
    base->play(1, false);
    // Sockets and stones are hidden, not removed, so isFull gives the same answer after the
    // reveal.
    for (const Socket& socket : sockets) socket.frame->setVisible(false);
    for (Node* stone : stones) stone->setVisible(false);
    item->runAction(fadeIn(1));
}

void ItemBoard::celebrate() {
    addLoopingArmature(this, "resultScene/xuanzhuan.ExportJson", {.at = kCentre, .z = -1, .scale = 2});
    // This loop never ends, but it runs on the costume, which isStill does not check, so the board
    // can still come to rest.
    item->runAction(loop(moveTo(1, kCentre + Vec2{0, 10}), moveTo(1, kCentre + Vec2{0, 50})));
}

} // namespace game
