/*
 * Holds what fonts share, and the font made from a sheet of equal cells. A lookup enters through
 * glyph, which asks the subclass's find and reports a miss. Loaders that go through cached share
 * one process-wide table, while characterMap builds a new font on each call.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <map>

namespace engine {
namespace {

class CharacterMap : public Font {
public:
    CharacterMap(std::string_view file, const Ref<Texture>& sheet, Size cell, char first)
        : Font(file, cell.height), first(first) {
        // Only whole cells count: a sheet 100 wide with cells 30 wide gives x = 0, 30 and 60, and
        // the last 10 pixels are unused.
        for (float y = 0; y + cell.height <= sheet->getSize().height; y += cell.height)
            for (float x = 0; x + cell.width <= sheet->getSize().width; x += cell.width)
                glyphs.push_back({.texture = sheet, .source = {{x, y}, cell}, .advance = cell.width});
    }

protected:
    const Glyph* find(char32_t character) override {
        // The first test keeps the unsigned subtraction from wrapping below zero. With first '0',
        // '7' is glyph 7.
        return character >= first && character - first < glyphs.size() ? &glyphs[character - first] : nullptr;
    }

private:
    char32_t first;
    std::vector<Glyph> glyphs;
};

} // namespace

Ref<Font> Font::characterMap(std::string_view file, Size cell, char first) {
    const auto sheet = textures::load(file);
    // A cell size of 0 would keep the constructor's loops from ever advancing.
    if (!sheet || cell.width < 1 || cell.height < 1) return nullptr;
    return make<CharacterMap>(file, sheet, cell, first);
}

Ref<Font> Font::cached(const std::string& key, const std::function<Ref<Font>()>& load) {
    static auto& fonts = *new std::map<std::string, Ref<Font>>;
    // A broken font is remembered too, or every label would read it again.
    const auto [entry, isNew] = fonts.try_emplace(key);
    // An entry that exists is left alone even if it is null, so load runs once for each key.
    if (isNew) entry->second = load();
    return entry->second;
}

const Glyph* Font::glyph(char32_t character) {
    const Glyph* found = find(character);
    if (!found) {
        const std::string shown = character < U' ' ? "" : utf8::encode({&character, 1});
        reportFault(file, fmt::format("no glyph for U+{:04X} {}", static_cast<std::uint32_t>(character), shown));
    }
    return found;
}

} // namespace engine
