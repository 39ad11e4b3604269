/*
 * Shows one tutorial page at a time by looking its stage up in a constant table and setting up a
 * fixed set of nodes to match. The constructor creates the nodes once under a hidden root. Showing
 * a page sets each piece that depends on it anew, so nothing of an earlier page carries over, and
 * hide switches off only the root.
 */
#include "game/run/hud/TutorialPanel.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/MyArmature.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace game {

namespace {

enum class Keys { None, All, Up, Right };

constexpr Color kKeyWordRed{255, 110, 110};

} // namespace

// Rows leave out trailing fields that match the defaults; one that differs forces those before it
// to be written out, as in the TutorialQuitAsk row.
struct TutorialPanel::Page {
    RunStage prompt;
    std::string_view text;
    std::string_view keyWords; ///< shown in red
    Keys keys = Keys::None;
    bool hasGuide = false;
    Vec2 boxCorner{250, 90};
};

namespace {

using enum RunStage;

constexpr TutorialPanel::Page kPages[] = {
    {TutorialKeys, "跑酷要领第一条，熟悉遥控器上的每个按键，试着按下确定键。", "确定键", Keys::All, true},
    {TutorialJump, "按方向键上跳跃，可以用来躲过危险的沟壑。", "方向键上", Keys::Up},
    {TutorialDoubleJump, "遇到较大的沟壑就需要使用二段跳。首先按方向键上起跳。", "方向键上", Keys::Up},
    {TutorialJumpAgain, "就是现在，再次按下方向键上使用二段跳！", "方向键上", Keys::Up},
    {TutorialFly, "是时候尝试使用晶灵飞行了。首先需要跳到空中，按方向键上起跳。", "方向键上", Keys::Up},
    {TutorialHoldUp, "在下落过程中按住方向键上。注意魔力的消耗。", "方向键上", Keys::Up},
    {TutorialDash, "面对敌人可以按方向键右进行攻击。攻击需要消耗魔力。", "方向键右", Keys::Right},
    {TutorialQuitAsk, "是否结束新手引导？", "", Keys::None, false, {500, 400}},
    {LevelClear, "太棒啦！你已经熟练掌握了晶灵跑酷的技巧，准备好觐见晶灵女王了吗？让我们出发吧！", "", Keys::None,
     true},
};

// Shares its stage with a row of kPages, where the search would stop at the first match, so it is
// kept apart and shown directly.
constexpr TutorialPanel::Page kHighJumpPage{TutorialJumpAgain, "再跳的高一些，现在进行二段跳。", "二段跳", Keys::Up};

// By `Keys`, so the order of the two must agree. The row for None only holds the place, as the
// sprite is hidden then.
constexpr struct {
    std::string_view picture;
    Vec2 corner;
} kKeyPictures[] = {{"direction", {}}, {"direction", {982, 357}}, {"up", {932, 407}}, {"right", {982, 357}}};

std::string pictureFile(std::string_view name) {
    return fmt::format("gameScene/tutorial/{}.png", name);
}

Sprite* addPiece(Node* parent, std::string_view name, Vec2 corner) {
    return addSprite(parent, pictureFile(name), {.at = corner, .anchor = anchor::kBottomLeft});
}

} // namespace

TutorialPanel::TutorialPanel(Node* layer) : root(addNode(layer, {.z = 210, .visible = false})) {
    tutorialGuideArmature = addLoopingArmature(root, "dressScene/elements/playerdress3.ExportJson", {.at = {500, 367}});
    tutorialControlSprite = addSprite(root, pictureFile("control"), {.at = {935, 337}});
    tutorialArrowSprite = addPiece(root, "arrow", {276, 555});
    tutorialBoxSprite = addPiece(root, "box", {});
    tutorialBoxLabel =
        addLabel(tutorialBoxSprite, fonts::wb30(), "", {.at = tutorialBoxSprite->getCentre() - Vec2{0, 10}})
            ->setLineWidth(440)
            ->setAlignment(Align::Centre);
    tutorialDirectionSprite = addPiece(root, "direction", {});
    otherKeys = addNode(root);
    addPiece(otherKeys, "return", {750, 240});
    addPiece(otherKeys, "sure", {760, 357});
}

void TutorialPanel::show(RunStage prompt) {
    // A stage without a page leaves the panel as it is, shown or hidden.
    const auto* page = std::ranges::find(kPages, prompt, &Page::prompt);
    if (page != std::end(kPages)) show(*page);
}

void TutorialPanel::showHighJump() {
    show(kHighJumpPage);
}

void TutorialPanel::show(const Page& page) {
    root->setVisible(true);
    tutorialGuideArmature->setVisible(page.hasGuide);
    tutorialBoxSprite->setPosition(page.boxCorner);
    tutorialBoxLabel->setText(page.text);
    tutorialBoxLabel->setAccent(page.keyWords, kKeyWordRed);

    const auto& keys = kKeyPictures[static_cast<int>(page.keys)];
    tutorialControlSprite->setVisible(page.keys != Keys::None);
    otherKeys->setVisible(page.keys == Keys::All);
    tutorialDirectionSprite->setTexture(pictureFile(keys.picture));
    tutorialDirectionSprite->place({.at = keys.corner, .visible = tutorialControlSprite->isVisible()});

    // The endless blink is stopped first, so that showing the TutorialHoldUp page twice does not
    // run two of them at once, and so that none goes on under another page.
    tutorialArrowSprite->stopAllActions();
    tutorialArrowSprite->setVisible(page.prompt == TutorialHoldUp);
    if (tutorialArrowSprite->isVisible()) tutorialArrowSprite->runAction(repeatForever(blink(1, 1)));
}

void TutorialPanel::hide() {
    root->setVisible(false);
}

} // namespace game
