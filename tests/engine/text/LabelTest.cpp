/*
 * Checks line wrapping, missing glyphs, UTF-8 conversion and keyboard entry with a font whose
 * glyphs are squares, so that expected sizes are plain multiples of 10.
 */
#include "engine/core/Log.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// Every character but the question mark is 10 x 10.
struct SquareFont : Font {
    SquareFont() : Font("square", 10) {}
    // The result points into this font and is valid only as long as the font lives.
    const Glyph* find(char32_t character) override { return character == U'?' ? nullptr : &square; }
    Glyph square{.advance = 10};
};

TEST(Label, WrapsChineseAnywhereButKeepsWordsAndPunctuationTogether) {
    // A width of 40 holds four characters. A comma may not start a line, so the fourth text breaks
    // as three, then four with the comma, then one. A word moves whole unless it is longer than a
    // line, and a blank line counts.
    const std::pair<std::string_view, int> linesAtFourWide[] = {
        {"", 0},          {"一二三四", 1},  {"一二三四五", 2}, {"一二三四，五六七", 3}, {"一二abc三四", 3},
        {"abcdefghi", 3}, {"abcd efgh", 2}, {"一\n\n二", 3},
    };
    for (const auto& [text, lines] : linesAtFourWide) {
        const auto label = make<Label>(make<SquareFont>(), text);
        EXPECT_EQ(label->setLineWidth(40)->getContentSize(), Size(40, 10 * lines)) << text;
    }
    // Each line takes at least one character, or wrapping would never end.
    EXPECT_EQ(make<Label>(make<SquareFont>(), "一二")->setLineWidth(3)->getHeight(), 20) << "narrower than a character";
}

TEST(Label, AMissingGlyphIsLeftOutAndReportedOnce) {
    // Only a and b take up width, and the two question marks give one fault.
    EXPECT_EQ(make<Label>(make<SquareFont>(), "a?b?")->getWidth(), 20);
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("U+003F")));
}

TEST(Utf8, RoundTripsAndDropsWhatIsBroken) {
    EXPECT_EQ(utf8::decode("aé晶😀"), U"aé晶😀");
    EXPECT_EQ(utf8::encode(U"aé晶😀"), "aé晶😀");
    // In order: a stray continuation byte, a cut sequence, an overlong form, a surrogate, an
    // invalid byte and a value above U+10FFFF. The intact neighbours must survive.
    for (const std::string_view broken : {"\x80", "\xE6\x99", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "\xF7\xBF\xBF\xBF"})
        EXPECT_EQ(utf8::decode("x" + std::string(broken) + "y"), U"xy");
}

TEST(TextField, TakesTextOnlyWhileAttachedAndOkClosesTheKeyboard) {
    auto* field = startScene()->addChild(make<TextField>(make<SquareFont>()));
    int detachments = 0;
    field->setListener({.onDetach = [&] { ++detachments; }});
    Keyboard& keyboard = Director::get().keyboard();

    keyboard.type("no");
    field->attachKeyboard();
    // The line break is dropped, and the deletion below removes a whole character, not one byte.
    keyboard.type("晶\n灵跑");
    keyboard.deleteBackward();
    // A digit key press is not text, so it must not reach the field.
    keyboard.press(Key::Digit1);
    keyboard.press(Key::Ok);
    keyboard.type("no");

    EXPECT_EQ(field->getText(), "晶灵");
    EXPECT_EQ(detachments, 1);
    EXPECT_TRUE(keyboard.takeEvents().empty()) << "the screen must not act on those keys too";
}

} // namespace
