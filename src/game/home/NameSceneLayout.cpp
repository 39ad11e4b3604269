/*
 * Builds the nickname panel's nodes and handles what happens inside them. `buildBox` places the
 * pictures and highlights that the key handling later switches, and `buildNameField` ties typing
 * to `userName`, so that each edit goes through `setName` and the shown text follows. The
 * letter-spacing function stands apart: it touches no panel and returns a tree of labels.
 */
#include "game/home/NameScene.h"

#include "engine/scene/Build.h"
#include "engine/text/TextField.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/StringUtil.h"
#include "game/home/rules/Nicknames.h"

namespace game {
namespace {

/// Returns the arrow's flash, transparent.
Node* addArrow(Node* box, float across, bool pointsRight) {
    const Vec2 position{box->getWidth() * across, box->getHeight() * 0.32f};
    addSprite(box, "nameScene/ui/leftTip.png", {.at = position, .z = 1})->setFlippedX(pointsRight);
    auto* flash = addSprite(box, "nameScene/ui/leftFlag.png", {.at = position, .z = 2, .opacity = 0});
    flash->setFlippedX(pointsRight);
    return flash;
}

} // namespace

void NameScene::buildBox() {
    auto* box = addSprite(panel, "nameScene/ui/boxBg.png", {.at = {85, 130}, .z = 2});
    const auto [w, h] = box->getContentSize();

    queen = addArmature(box, "nameScene/ui/jinglingnvwang.ExportJson", {.at = {w * 0.1f, 0}, .z = 1});
    queen->play(1, false);
    leftFlash = addArrow(box, 0.41f, false);
    rightFlash = addArrow(box, 0.95f, true);
    addSprite(box, "nameScene/ui/confirm.png", {.at = {w * 0.7f, -30}});
    confirmHighlight = addSprite(box, "nameScene/ui/confirmFlag.png", {.at = {w * 0.7f, -30}});
    // Midway between the two arrows, at 0.41 and 0.95 of the width.
    fieldHighlight = addSprite(box, "nameScene/ui/nameFlag.png", {.at = {w * 0.68f, h * 0.3f}});
    refusal = addLabel(box, fonts::wb(), "该用户已被使用,请重新输入",
                       {.at = {w * 0.68f, h * 0.5f}, .color = kRed, .visible = false});

    // The label below is a child of this picture, so a newcomer sees neither.
    auto* price = addSprite(box, "talentScene/elements/priceGem.png", {.at = {w * 0.7f, -120}, .visible = isRename});
    addLabel(price, fonts::wb(), std::to_string(kRenamePrice), {.at = {100, 20}});
    buildNameField(box);
    keyHint = addKeyHint(panel);
}

void NameScene::buildNameField(Node* box) {
    constexpr Color kMint{159, 251, 228};

    field = box->addChild(make<TextField>(fonts::arial(27)),
                          {.at = {box->getWidth() * 0.7f, box->getHeight() * 0.3f}, .color = kMint});
    // The callbacks work on `userName`, not on the field's own text, and write the whole name
    // back. Ending with an empty name draws one, so typing cannot leave the field blank.
    field->setListener({
        .onAttach = [this] { setName(""); },
        .onInsert = [this](std::string_view typed) { setName(nicknames::cut(userName + std::string(typed))); },
        .onDeleteBackward = [this] { setName(nicknames::withoutLastCharacter(userName)); },
        .onDetach = [this] { setName(userName.empty() ? nicknames::draw() : nicknames::mask(userName)); },
    });
}

void NameScene::animateQueen() {
    constexpr int kFramesBetweenMoves = 240;

    frame = nextFrame(frame);
    // On multiples of 240 the queen moves: animation 0 if the draw gives 0, otherwise animation 1.
    if (frame % kFramesBetweenMoves == 0) queen->play(Globe::getRandom(4) == 0 ? 0 : 1, false);
}

// Each letter hangs from the one before it, and each new line from the first letter of the line
// above, so moving the first letter moves the whole text.
Ref<Label> NameScene::horizontalSpacingANDverticalSpacing(std::string_view text, const Ref<Font>& font, Vec2 spacing,
                                                          float lineWidth) {
    const auto letters = StringUtil::parseUTF8(text);
    if (letters.empty()) return nullptr;

    auto first = make<Label>(font, letters.front());
    Node* lineStart = first;
    Node* previous = first;
    float width = first->getWidth();
    for (std::size_t i = 1; i < letters.size(); ++i) {
        auto letter = make<Label>(font, letters[i]);
        width += letter->getWidth();
        // The sum holds letter widths without `spacing.x`. With letters 20 wide and a `lineWidth`
        // of 50, two give 40 and stay; the third makes 60 and wraps. Reaching the limit exactly
        // also wraps.
        if (width < lineWidth) {
            const Vec2 behind{spacing.x + previous->getWidth(), previous->getHeight() / 2};
            previous = previous->addChild(letter, {.at = behind, .anchor = anchor::kLeft});
        } else {
            // Measured from the bottom of the line above to the new letter's middle: height 30 and
            // spacing 10 give -25, which leaves a gap of 10.
            const Vec2 below{0, -lineStart->getHeight() / 2 - spacing.y};
            previous = lineStart = lineStart->addChild(letter, {.at = below, .anchor = anchor::kLeft});
            width = first->getWidth();
        }
    }
    return first;
}

} // namespace game
