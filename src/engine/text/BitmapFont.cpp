/*
 * Turns the text description of a bitmap font into a glyph table. parse takes the description one
 * line at a time and gathers the line height, the page textures and a glyph for each character,
 * then moves the table into a BitmapFont, which only looks characters up. A page line has to come
 * before the characters that use it, because a glyph takes its texture from the pages read so far.
 * The outcome goes through Font::cached under the bare file name, so a null from parse is kept as
 * well.
 */
#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

using Glyphs = std::unordered_map<char32_t, Glyph>;

/// One line of the description: a word, then `key=value` pairs.
struct Line {
    std::string_view content;

    // The whole first word is compared, so a "chars" line is not taken for a "char" line. A line
    // without a space is one word, as substr then runs to its end.
    bool is(std::string_view word) const { return content.substr(0, content.find(' ')) == word; }

    std::string_view text(std::string_view key) const {
        // The space in front keeps a key from matching the tail of a longer one, such as "count"
        // in "discount". It and the "=" are the 2 skipped below.
        const auto at = content.find(" " + std::string(key) + "=");
        if (at == content.npos) return {};
        const auto value = content.substr(at + key.size() + 2);
        // A quoted value ends before its closing quote. An unquoted one keeps the rest of the
        // line: in " x=12 y=4" the text of "x" is "12 y=4", and number relies on leadingNumber to
        // take the front.
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : value;
    }

    int number(std::string_view key) const { return leadingNumber(text(key), 0); }
};

class BitmapFont : public Font {
public:
    BitmapFont(std::string_view file, float lineHeight, Glyphs glyphs)
        : Font(file, lineHeight), glyphs(std::move(glyphs)) {}

protected:
    const Glyph* find(char32_t character) override {
        const auto found = glyphs.find(character);
        return found == glyphs.end() ? nullptr : &found->second;
    }

private:
    Glyphs glyphs;
};

Ref<Font> parse(std::string_view file, std::string_view description) {
    const auto fail = [&](std::string_view reason) {
        reportFault(file, reason);
        return nullptr;
    };
    int lineHeight = 0;
    int announced = 0;
    std::map<int, Ref<Texture>> pages;
    Glyphs glyphs;

    while (!description.empty()) {
        const Line line{description.substr(0, description.find('\n'))};
        // The 1 is for the newline. The last line may have none, and remove_prefix must not go
        // past the end.
        description.remove_prefix(std::min(line.content.size() + 1, description.size()));

        if (line.is("common")) lineHeight = line.number("lineHeight");
        if (line.is("chars")) announced = line.number("count");
        if (line.is("page")) {
            // A description may be a download: it must not lead out of its own folder.
            if (line.text("file").find('/') != std::string_view::npos) return fail("names a page in another folder");
            const Ref<Texture> page = textures::load(files::sibling(file, line.text("file")));
            if (!page) return nullptr;
            pages[line.number("id")] = page;
        }
        if (line.is("char")) {
            const auto page = pages.find(line.number("page"));
            if (page == pages.end()) return fail("a character is on a page that is not there");
            // A repeated id replaces the earlier glyph, so it counts once in the check after the
            // loop.
            glyphs[line.number("id")] = {
                page->second,
                {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                {line.number("xoffset"), line.number("yoffset")},
                static_cast<float>(line.number("xadvance"))};
        }
    }
    // With 95 characters announced, 94 distinct ids are refused and 96 pass. Without a "chars"
    // line announced stays 0, and one glyph is enough.
    if (lineHeight <= 0 || glyphs.empty() || std::ssize(glyphs) < announced) return fail("not a whole bitmap font");
    return make<BitmapFont>(file, lineHeight, std::move(glyphs));
}

} // namespace

Ref<Font> Font::bitmap(std::string_view file) {
    return cached(std::string(file), [&] {
        const auto description = files::read(file);
        return description ? parse(file, *description) : nullptr;
    });
}

} // namespace engine
