/*
 * Shows the rules of the race and the player's standing, and offers a ticket to a player who has
 * none. The race values are copied into the labels on each frame, so an answer from the server
 * appears without any call to this scene. Holding a ticket decides both the look and the keys:
 * with one, OK goes on to the map selection; without one, Left and Right choose the currency and
 * OK buys. Leaving first shrinks the frame, and onFrame changes the scene when that is done.
 */
#include "game/setup/RaceScene.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/HttpConnectingScene.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/SelectMapScene.h"
#include "game/setup/SelectModeScene.h"

#include <fmt/core.h>

namespace game {
namespace {

/// The pictures "raceScene/elt<n>.png". The currencies and the four captions are numbered on from their first.
enum Piece {
    kTitle = 0,
    kCastle,
    kRulesTitle,
    kRules,
    kStandingWell,
    kFirstCurrency,
    // Pictures 5 and 6 are the currencies and 7 to 10 the captions, which is why kJoin is 11. A
    // further caption would run into it.
    kFirstCaption = 7,
    kJoin = 11,
    kStar
};

/// Tickets, best score, rank and award.
constexpr std::array<Vec2, 4> kStandingPlaces{{{-65, -135}, {-65, -163}, {235, -135}, {235, -163}}};
/// A dash, a slash and a dash in the digit sheet.
constexpr std::string_view kNoValue = "<=<";

Node* addPiece(Node* parent, int piece, Vec2 position) {
    return addSprite(parent, fmt::format("raceScene/elt{}.png", piece), {.at = position});
}

Label* addNumber(Node* parent, const Placement& placement) {
    return addLabel(parent, fonts::digits(2, {19, 25}), "", placement);
}

} // namespace

Ref<RaceScene> RaceScene::create() {
    return make<RaceScene>();
}

RaceScene::RaceScene() {
    addPublicBg();
    frame = addTipsBg(3);
    addPictures();
    addTicketButtons();
    for (int i = 0; i < std::ssize(standing); ++i) {
        // Caption, place and value are matched by index alone, so the order here must be the same
        // as that of the values in refresh().
        addPiece(frame, kFirstCaption + i, kStandingPlaces[i] - Vec2{140, 0});
        standing[i] = addNumber(frame, {.at = kStandingPlaces[i]});
    }
    // Comes last, since it writes to the prompt, the buttons and the labels made above.
    refresh();
}

void RaceScene::addPictures() {
    addPiece(frame, kTitle, {0, 222});
    addPiece(frame, kCastle, {-180, 45});
    addPiece(frame, kRulesTitle, {165, 125});
    addPiece(frame, kRules, {175, 20});
    addPiece(frame, kStandingWell, {0, -149});
    for (const int x : {115, 165, 215}) addPiece(frame, kStar, {x, -82});
    joinPrompt = addPiece(frame, kJoin, {0, -230});
}

void RaceScene::addTicketButtons() {
    for (int i = 0; i < kCurrencyCount; ++i) {
        ticketButtons[i] = addArmature(frame, "globe/UI_button.ExportJson", {.at = {-150 + 300 * i, -230}});
        addPiece(ticketButtons[i], kFirstCurrency + i, {-60, 0});
        addNumber(ticketButtons[i], {.at = {15, 0}, .scale = 0.8f})->setNumber(ticketsPrice[i]);
    }
}

void RaceScene::refresh() {
    const bool hasTicket = raceTicketsNum > 0;
    // The prompt and the ticket buttons share the same height on the frame, so only one of the two
    // is shown.
    joinPrompt->setVisible(hasTicket);
    for (int i = 0; i < kCurrencyCount; ++i) {
        ticketButtons[i]->setVisible(!hasTicket);
        ticketButtons[i]->play(i == option ? 1 : 0, false);
    }
    const std::array values{raceTicketsNum, raceCurrentBestScore, raceCurrentRank, raceCurrentAwardCoinNum};
    // Zero counts as no value, so a player without tickets sees the dashes and not a 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] == 0 ? standing[i]->setText(kNoValue) : standing[i]->setNumber(values[i]);
}

void RaceScene::onEntered() {
    startInput();
    HttpUtils::getInstance().getJinglingDetail();
    openOverlay(HttpConnectingScene::create());
}

void RaceScene::onFrame(float) {
    refresh();
    if (frame->hasRunningActions()) return;
    // The frame is still and closing, so it has finished shrinking; isGoingBack remembers which
    // key began it.
    if (isClosing()) return isGoingBack ? showScene<SelectModeScene>() : showScene<SelectMapScene>();
    readKeys();
    keyReset();
}

void RaceScene::readKeys() {
    // Checked before the ticket count, so Back works with or without a ticket.
    if (isKeyPressed(RemoteKey::Back)) {
        isGoingBack = true;
        removeTipsBg(frame);
    } else if (raceTicketsNum > 0) {
        if (isKeyPressed(RemoteKey::Ok)) removeTipsBg(frame);
    } else if (isAnyKeyPressed({RemoteKey::Left, RemoteKey::Right})) {
        // There are two currencies, so Left and Right both switch to the other one.
        option = option == kCoins ? kStarDiamonds : kCoins;
    } else if (isKeyPressed(RemoteKey::Ok)) {
        // The ticket isn't added here: the buttons give way to the join prompt when raceTicketsNum
        // rises above 0.
        HttpUtils::getInstance().joinJingling(option == kStarDiamonds ? "true" : "false");
        openOverlay(HttpConnectingScene::create());
    }
}

} // namespace game
