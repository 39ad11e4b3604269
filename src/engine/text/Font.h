#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Glyph {
    Ref<Texture> texture; ///< null for a blank
    Rect source;          ///< in the texture, from its top-left corner
    Vec2 offset;          ///< of the top-left corner from the pen at the top of the line, y downward
    float advance = 0;
};

/// A set of glyphs. The three loaders give null, and a fault, for a missing or broken file.
class Font : public Counted {
public:
    /// A text-format bitmap font (.fnt).
    static Ref<Font> bitmap(std::string_view file);
    static Ref<Font> trueType(std::string_view file, int pixelSize);
    /// A picture of equal cells, row by row, the first of which is `first`.
    static Ref<Font> characterMap(std::string_view file, Size cell, char first = '0');

    /// Null, and a fault, for a character that the font lacks.
    const Glyph* glyph(char32_t character);
    float getLineHeight() const { return lineHeight; }

protected:
    Font(std::string_view file, float lineHeight) : file(file), lineHeight(lineHeight) {}
    virtual const Glyph* find(char32_t character) = 0;

private:
    /// Fonts are few and large, and every screen uses them, so once loaded they stay for the life of the process.
    static Ref<Font> cached(const std::string& key, const std::function<Ref<Font>()>& load);

    std::string file;
    float lineHeight;
};

} // namespace engine
