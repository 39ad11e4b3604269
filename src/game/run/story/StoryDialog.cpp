/*
 * Plays a story row by row on a layer of its own or, in an endless run, fades prologue lines over
 * the backdrop. The constructor builds all the rows up front, so that a new row can look back at
 * the earlier ones and take over or dismiss what they left on screen. In an endless run
 * raiseCurtain has to come before the first updateDialog: there are no rows, and a missing
 * prologue label counts as a finished story.
 */
#include "game/run/story/StoryDialog.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyScene.h"
#include "game/foundation/RemoteKey.h"
#include "game/run/story/DialogScript.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kPrologue[] = {
    "很久以前，王国边境沉睡着一座遗迹。", "最初的水晶，就藏在它的深处。",     "如今大地震颤，古道正在崩塌。",
    "晶灵女王把希望交给了五位少女。",     "“别回头，水晶的光会为你们引路。”", "她们展开翅膀，奔向没有尽头的路……",
};

// Longer than the two seconds a line is on screen (0.5 in, 1 held, 0.5 out), so lines never
// overlap. The sixth starts at 12.5 seconds and is gone at 14.5.
constexpr float kPrologueLineSeconds = 2.5f;

} // namespace

StoryDialog::StoryDialog(Node* parent)
    : dialogLayer(addLayer(parent, {.z = 1001})),
      canSkip(RunWorld::isEndless() || SelectMapScene::passLevelNum[SelectMapScene::levelIndex] > 1) {
    addSprite(dialogLayer, "dialogScene/skipTips.png", {.at = {1120, 60}, .z = 3, .visible = canSkip});
    if (RunWorld::isEndless()) return;
    for (const DialogRow& row : dialogScript(SelectMapScene::levelIndex)) {
        dialogVector.emplace_back(dialogLayer, row);
    }
}

StoryDialog::~StoryDialog() {
    dialogLayer->removeFromParent();
}

void StoryDialog::raiseCurtain() {
    auto* background = addSprite(dialogLayer, fmt::format("dialogScene/bg{}.png", SelectMapScene::mapIndex),
                                 {.anchor = anchor::kBottomLeft});
    if (!RunWorld::isEndless()) return;

    if (SelectMapScene::mapIndex == kRuins) Globe::playBgSound("music/bgm_ambience_8.ogg");
    float start = 0;
    for (std::string_view line : kPrologue) {
        // Keeping the last label is enough, since it starts latest and so ends latest.
        lastPrologueLine = addLabel(background, fonts::wb27(), line, {.at = background->getCentre(), .opacity = 0});
        lastPrologueLine->runAction(sequence(delay(start), fadeIn(0.5f), delay(1), fadeOut(0.5f)));
        start += kPrologueLineSeconds;
    }
}

void StoryDialog::updateDialog(MyScene& scene) {
    Dialog* row = dialogVector.empty() ? nullptr : &dialogVector[dialogIndex];
    if (row) row->update();
    if (scene.isKeyPressed(RemoteKey::Ok)) {
        // Only a text row can be cut short; a portrait row has to reach Done by itself.
        if (row && row->isText()) row->state = Dialog::State::Done;
    } else if (scene.isKeyPressed(RemoteKey::Back) && canSkip) {
        isDialogOver = true;
        audio::stopAllEffects();
    }
    scene.keyReset();

    // Without rows the story lasts as long as the last prologue label has actions, and a level
    // without a script ends on its first update.
    if (!row) {
        if (!lastPrologueLine || !lastPrologueLine->hasRunningActions()) finish();
    } else if (row->state == Dialog::State::Done) {
        row->update(); // settles a line that OK cut short
        dialogIndex + 1 == dialogVector.size() ? finish() : startNextRow();
    }
}

void StoryDialog::startNextRow() {
    // The index moves on inside this line, so the span holds the rows before the new one: going
    // from row 2 to row 3, it covers 0, 1 and 2.
    const std::span earlier(dialogVector.data(), ++dialogIndex);
    Dialog& row = dialogVector[dialogIndex];
    if (row.row.side == DialogSide::None) return hideSpeaker(row);
    if (!row.isText()) return;
    // A side has room for one bubble, so the new line takes over the one still shown there.
    const auto shown = std::ranges::find_if(
        earlier, [&](const Dialog& other) { return other.row.side == row.row.side && other.isBubbleShown(); });
    if (shown != earlier.end()) row.replace(*shown);
}

void StoryDialog::hideSpeaker(Dialog& row) {
    row.state = Dialog::State::Done;
    const std::span earlier(dialogVector.data(), dialogIndex);
    const auto isHerFace = [&](const Dialog& other) { return !other.isText() && other.row.number == row.row.number; };
    // Searched backwards, so that the latest portrait with this number is the one that leaves.
    const auto face = std::find_if(earlier.rbegin(), earlier.rend(), isHerFace);
    if (face != earlier.rend()) face->leave();

    // The bubbles go from each side that she takes anywhere in the script.
    for (Dialog& line : earlier) {
        const auto isHerSide = [&](const Dialog& other) { return isHerFace(other) && other.row.side == line.row.side; };
        if (line.isBubbleShown() && std::ranges::any_of(dialogVector, isHerSide)) line.leave();
    }
}

void StoryDialog::finish() {
    isDialogOver = true;
    RunWorld::blackLayerColor->setOpacity(kOpaque);
    RunWorld::blackLayerColor->runAction(fadeOut(1));
}

} // namespace game
