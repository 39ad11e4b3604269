/*
 * Checks the game's texts against its fonts and its story against the dialog layout. The first
 * test gathers characters from string literals in the sources and from three data files, then asks
 * five fonts for a glyph of each. The second builds one dialog per story row and measures its
 * label against the picture that holds it.
 */
#include "SourceLines.h"
#include "engine/core/Files.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "game/foundation/Application.h"
#include "game/foundation/Fonts.h"
#include "game/run/story/DialogScript.h"
#include "game/world/dialog/Dialog.h"

#include <gmock/gmock.h>

#include <set>

using namespace game;

namespace {

// Which text goes into which font is not known here, so each font has to have them all.
TEST(Texts, EveryCharacterOfTheCodeTheStringsAndTheServerIsInEveryFont) {
    std::string texts;
    for (const auto file : {"strings.plist", "dialogScene/dialog.plist", "server/config.json"})
        texts += files::read(file).value();
    for (const SourceLine& line : gameSourceLines())
        for (const std::string& literal : line.literals()) texts += literal;
    const std::u32string all = utf8::decode(texts);
    const std::set characters(all.begin(), all.end());
    // Guards against a gathering step that finds next to nothing, which would let the glyph loop
    // pass without testing much.
    EXPECT_GT(characters.size(), 500u);

    for (const auto& font : {fonts::wb(), fonts::wb27(), fonts::wb30(), fonts::arial(20), fonts::comic(20)})
        for (const char32_t character : characters)
            if (character >= U' ') font->glyph(character); // a missing one is a fault
}

TEST(Texts, EveryLineOfTheStoryFitsItsBubbleAndEveryNameItsPortrait) {
    constexpr float kBubbleRim = 20;
    Application::configure();
    for (int level = 0; level < kLevelCount; ++level) {
        for (const DialogRow& row : dialogScript(level)) {
            const auto layer = make<Layer>();
            Dialog dialog(layer, row);
            // Jumps straight to the final state; the one update lets the dialog act on it before
            // it is measured.
            dialog.state = Dialog::State::Done;
            dialog.update();

            const Node& picture = *layer->getChildren().front();
            const auto& label = dynamic_cast<const Label&>(*picture.getChildren().front());
            EXPECT_NE(label.getText(), "") << row.number;
            EXPECT_LE(label.getWidth(), picture.getWidth()) << label.getText();
            if (dialog.isText()) {
                // The label hangs down from its y, so y 120 with height 90 leaves 30 and passes,
                // while height 110 leaves 10 and fails.
                EXPECT_GE(label.getPositionY() - label.getHeight(), kBubbleRim) << label.getText();
            }
        }
    }
}

} // namespace
