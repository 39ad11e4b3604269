/*
 * Plays the reveal of a prize as a countdown in frames. `prepare` fills in the prize and sets the
 * count; each `step` lowers it by one, starts whatever is due and returns a cue when the caller
 * has to act. The layer's opacity cascades to its children, so fading the layer takes the whole
 * reveal with it.
 */
#include "game/home/treasure/PrizeReveal.h"

#include "game/foundation/Globe.h"
#include "game/home/rules/DrawTexts.h"
#include "game/home/treasure/DrawFiles.h"

namespace game {
namespace {

// Values of the countdown.
constexpr int kStartsAt = 330;
// Compared after the count has been lowered, so this is the first step after `prepare`. The chest
// follows 60 frames later, the prize after another 100 and the grant after 30 more.
constexpr int kDarkensAt = 329;
constexpr int kOpensAt = 269;
constexpr int kShowsAt = 169;
constexpr int kGrantsAt = 139;
constexpr int kWaitsAt = 49;
constexpr int kResetsAt = 10;

constexpr std::size_t kLineBytes = 42;
constexpr float kFadeSeconds = 0.5f;

// Without a file the sprite is empty rather than null, so it can be used unchecked;
// `hasInformation` tells the difference by the texture.
Ref<Sprite> spriteOf(const std::optional<std::string>& file) {
    return file ? make<Sprite>(*file) : make<Sprite>();
}

} // namespace

PrizeReveal::PrizeReveal() : ColorLayer(kBlack, 0) {
    setCascadeOpacity(true);
    // The chest is drawn 10 to the right of its origin.
    chest = addArmature(this, "treasureScene/elements/baoxiang1.ExportJson", {.at = {630, 260}, .z = 1, .opacity = 0});
    icon = addChild(make<Sprite>(), {.at = kScreenCentre, .z = 2});
    ribbon = addSprite(this, "treasureScene/ui/prizeRibbon.png", {.at = {640, 260}, .z = 2});
    title = addLabel(this, drawFiles::font(), "", {.at = {640, 260}, .z = 2});
    description = addLabel(this, drawFiles::font(), "", {.at = {640, 220}, .z = 2, .anchor = anchor::kTop});
    codeImage = addChild(spriteOf(drawFiles::codeImage()), {.z = 2, .anchor = anchor::kBottomLeft, .visible = false});
    information = addChild(spriteOf(drawFiles::informationPanel()), {.at = kScreenCentre, .z = 100, .scale = 0});
}

void PrizeReveal::prepare(const WheelItem& prize) {
    icon->setTexture(drawFiles::icon(prize));
    title->setText("恭喜获得" + nameWithCount(prize));
    description->setText(textWrap(prize.desc, kLineBytes));
    // `dismissPrize` leaves the ribbon and the texts opaque under a transparent layer, so they
    // must be cleared before the layer darkens again.
    for (Node* piece : prizePieces()) piece->setOpacity(0);
    hasCode = prize.code == "1";
    codeImage->setVisible(false);
    countdown = kStartsAt;
}

PrizeReveal::Cue PrizeReveal::step() {
    // Below zero no case matches, so further steps return `None` until `prepare` sets the count
    // again.
    switch (--countdown) {
    case kDarkensAt: runAction(fadeTo(1, 200)); break;
    case kOpensAt:
        chest->setOpacity(kOpaque);
        chest->play(0, false);
        Globe::playEffect("music/sfx_ui_getitem.ogg");
        break;
    case kShowsAt:
        chest->play(1, true);
        for (Node* piece : prizePieces()) piece->runAction(fadeIn(kFadeSeconds));
        break;
    case kGrantsAt: codeImage->setVisible(hasCode); return Cue::Grant;
    case kWaitsAt: return Cue::AwaitKey;
    case kResetsAt: return Cue::Reset;
    case 0: return Cue::End;
    }
    return Cue::None;
}

void PrizeReveal::dismissPrize() {
    // The ribbon and the texts have no fade of their own and vanish with the layer.
    for (Node* piece : std::initializer_list<Node*>{this, chest, icon}) piece->runAction(fadeOut(kFadeSeconds));
}

void PrizeReveal::openInformation() {
    // The prize disappears at once, but the layer keeps its opacity, since the information panel
    // is its child and would fade too.
    chest->setOpacity(0);
    for (Node* piece : prizePieces()) piece->setOpacity(0);
    codeImage->setVisible(false);
    information->runAction(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
}

void PrizeReveal::dismissInformation() {
    runAction(fadeOut(kFadeSeconds));
    // 0.1 + 0.4 seconds equal `kFadeSeconds`, so the panel and the darkness are gone together.
    information->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.4f, 0)));
}

} // namespace game
