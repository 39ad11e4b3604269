/*
 * Lays text out into textured patches and draws them. When the text or a layout setting is set,
 * layOut rebuilds everything: the text becomes characters with their glyphs, these are cut into
 * lines, and each line is placed from the top down. draw only replays the stored patches. The
 * lines are spans into the character vector, so that vector has to live until layOut is done with
 * them.
 */
#include "engine/text/Label.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

struct Character {
    char32_t code;
    const Glyph* glyph; // null for a line break
    bool isAccented;
};
using Line = std::span<const Character>;

/// What the font lacks is left out.
std::vector<Character> charactersOf(std::string_view text, Font& font, std::string_view accentWords) {
    const std::u32string codes = utf8::decode(text);
    const std::u32string accent = utf8::decode(accentWords);
    // Both texts are decoded first, so positions count characters and not bytes: "cd" in "abcde"
    // accents 2 and 3. If the words are absent the start is npos, which no index reaches; if they
    // are empty the length of 0 accents nothing.
    const std::size_t accentStart = codes.find(accent);
    std::vector<Character> characters;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const bool isBreak = codes[i] == U'\n';
        const bool isAccented = i >= accentStart && i - accentStart < accent.size();
        const Glyph* glyph = isBreak ? nullptr : font.glyph(codes[i]);
        if (glyph || isBreak) characters.push_back({codes[i], glyph, isAccented});
    }
    return characters;
}

// The line must hold no line break, whose null glyph would be dereferenced here. breakLines cuts
// them out.
float widthOf(Line line) {
    float width = 0;
    for (const Character& character : line) width += character.glyph->advance;
    return width;
}

/// Chinese text may break anywhere but before closing or after opening punctuation; Latin words stay whole.
bool canBreakBetween(char32_t before, char32_t after, Wrap wrap) {
    if (wrap == Wrap::AfterCommas) return before == U'，';
    // The space counts as closing, so it stays at the end of its line and the next line starts
    // with a word.
    constexpr std::u32string_view kClosing = U" ,.!?:;)%，。！？：；、）》”’…～";
    constexpr std::u32string_view kOpening = U"(（《“‘";
    const auto isLatin = [](char32_t code) { return code > U' ' && code < 0x7F; };
    return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos &&
           !(isLatin(before) && isLatin(after));
}

/// How many characters make the first line: up to a line break, or as many as fit, but at least one.
std::size_t firstLineLength(Line text, float maxWidth, Wrap wrap) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Gives 0 when the text starts with a break, which makes an empty line.
        if (!text[i].glyph) return i;
        if (i > 0 && canBreakBetween(text[i - 1].code, text[i].code, wrap)) lastBreak = i;
        width += text[i].glyph->advance;
        // With advances of 10 and a width of 35, "ab cd" overflows at "c" and is cut at 3, after
        // the space; "abcdef" has no place to break and is cut at 3 inside the word. A space may
        // hang over the edge. The test on i keeps one character in the line, so that breakLines
        // always moves on.
        if (maxWidth > 0 && width > maxWidth && i > 0 && text[i].code != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<Line> breakLines(Line text, float maxWidth, Wrap wrap) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(text.first(firstLineLength(text, maxWidth, wrap)));
        text = text.subspan(lines.back().size());
        // Drops the one break that ended the line. "a\n\nb" thus gives three lines, the middle one
        // empty, while a break at the very end of the text adds none.
        if (!text.empty() && !text.front().glyph) text = text.subspan(1);
    }
    return lines;
}

float shareLeftOfLine(Align alignment) {
    return alignment == Align::Left ? 0 : alignment == Align::Centre ? 0.5f : 1;
}

} // namespace

Label::Label(Ref<Font> font, std::string_view text) : font(std::move(font)), text(text) {
    setAnchorPoint(anchor::kCentre);
    layOut();
}

void Label::setText(std::string_view value) {
    if (value == text) return;
    text = value;
    layOut();
}

Label* Label::setLineWidth(float width, Wrap where) {
    wrap = where;
    lineWidth = width;
    layOut();
    return this;
}

Label* Label::setAlignment(Align value) {
    alignment = value;
    layOut();
    return this;
}

Label* Label::setFixedHeight(float height) {
    fixedHeight = height;
    layOut();
    return this;
}

Label* Label::setAccent(std::string_view words, Color tint) {
    accentWords = words;
    accentTint = tint;
    layOut();
    return this;
}

void Label::layOut() {
    letters.clear();
    // Without a font the label has no letters and keeps the size it had.
    if (!font) return;

    const auto characters = charactersOf(text, *font, accentWords);
    const auto lines = breakLines(characters, lineWidth, wrap);

    float width = lineWidth;
    if (lineWidth <= 0)
        for (const Line line : lines) width = std::max(width, widthOf(line));
    setContentSize({width, fixedHeight > 0 ? fixedHeight : lines.size() * font->getLineHeight()});

    // Has to follow setContentSize, since the lines hang from the new height.
    float top = getHeight();
    for (const Line line : lines) {
        // In a width of 100, a centred line of 61 has 39 to spare and starts at 19.5, rounded to
        // 20, so letters begin on whole pixels.
        float pen = std::round((width - widthOf(line)) * shareLeftOfLine(alignment));
        for (const auto& [code, glyph, isAccented] : line) {
            // Glyph offsets go down from the top of the line, while the label's y goes up. With
            // top 60, an offset of 4 and a height of 20, the patch's lower edge is at 36.
            const Vec2 corner{pen + glyph->offset.x, top - glyph->offset.y - glyph->source.height};
            // A blank has no texture and adds no letter, but still moves the pen.
            if (glyph->texture)
                letters.push_back({glyph->texture, {{corner, glyph->source.size()}, glyph->source}, isAccented});
            pen += glyph->advance;
        }
        top -= font->getLineHeight();
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Text that starts between two pixels is blurred.
    DrawState snapped = state;
    snapped.transform.tx = std::round(state.transform.tx);
    snapped.transform.ty = std::round(state.transform.ty);
    // Copied after the rounding, so accented letters stay in step with the rest. The tint is
    // combined with the label's own colour and does not replace it.
    DrawState accented = snapped;
    accented.color = modulate(state.color, accentTint);
    for (const Letter& letter : letters)
        renderer.drawPatch({letter.texture}, letter.isAccented ? accented : snapped, letter.patch);
}

} // namespace engine
