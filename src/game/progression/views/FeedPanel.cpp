/*
 * Lays out a row of foods with price and gain, and keeps one index that says which is selected.
 * The constructor adds the foods in index order and then sets the cursor on the first. Moving
 * changes the index at once and lets the cursor slide after it, so the selection can be read
 * before the slide ends.
 */
#include "game/progression/views/FeedPanel.h"

#include "engine/actions/Actions.h"
#include "engine/formats/PropertyList.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/progression/rules/PetCare.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kSpacing = 190;
constexpr int kStarDiamondFood = 3;

// Columns are 190 apart, as in addFood, so food 2 puts the cursor at x = 190 * 2 + 200 = 580, 60
// right of its picture.
Vec2 cursorPlace(int food) {
    return {kSpacing * food + 200, 200};
}

} // namespace

FeedPanel::FeedPanel() : Layout("petScene/ui/UI_pet_yang_1.json") {
    setAnchorPoint(anchor::kCentre);
    for (int index = 0; index < kFoodCount; ++index) addFood(index);
    cursor = addSprite(this, "talentScene/elements/moxinbangguangbiao.png", {.at = cursorPlace(food), .z = 4});
    addParticles(cursor, "talentScene/elements/shubiaomofaguang.plist", {.at = {12, 35}});
}

std::string FeedPanel::foodPicture(int food) {
    return fmt::format("petScene/elements/f{}.png", food);
}

std::string FeedPanel::gainText(int food) {
    return configuration().text("feedString") + std::to_string(feedNum[food]);
}

void FeedPanel::addFood(int index) {
    const int x = kSpacing * index + 140;
    foods.push_back(addSprite(this, foodPicture(index), {.at = {x, 280}, .z = 3}));
    addSprite(this,
              index == kStarDiamondFood ? "petScene/elements/zhuanshi.png" : "petScene/elements/zhaohuanshangjinbi.png",
              {.at = {x - 50, 150}, .z = 3});
    addLabel(this, fonts::comic(20), std::to_string(feedPrice[index]), {.at = {x, 155}, .z = 3, .color = kYellow});
    addLabel(this, fonts::wb27(), gainText(index), {.at = {x, 110}, .z = 3});
}

void FeedPanel::moveSelection(int step) {
    // Adding the count first keeps the sum from going negative: with four foods, one step back
    // from 0 gives (0 - 1 + 4) % 4 = 3.
    food = (food + step + kFoodCount) % kFoodCount;
    // A slide still under way would pull against the new one.
    cursor->stopAllActions();
    cursor->runAction(easeOut(moveTo(0.2f, cursorPlace(food)), 2));
}

void FeedPanel::pressSelected() {
    foods[food]->runAction(sequence(scaleTo(0.05f, 0.95f), scaleTo(0.05f, 1)));
}

} // namespace game
