/*
 * Opens a TrueType face with SDL_ttf and renders characters as they are needed. The first find of
 * a character measures it, renders it into a texture of its own and stores the glyph; later ones
 * return the stored glyph. A character that the face lacks is not stored and is looked up again
 * each time.
 */
#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// Renders each glyph, white, the first time that it is asked for.
class TrueTypeFont : public Font {
public:
    // The base reads the height before the member takes the face over; the face is then closed
    // along with the font.
    TrueTypeFont(std::string_view file, TTF_Font* face) : Font(file, TTF_FontHeight(face)), face(face, TTF_CloseFont) {}

protected:
    const Glyph* find(char32_t character) override {
        if (const auto found = glyphs.find(character); found != glyphs.end()) return &found->second;

        int left = 0;
        int advance = 0;
        if (!TTF_GlyphIsProvided32(face.get(), character) ||
            TTF_GlyphMetrics32(face.get(), character, &left, nullptr, nullptr, nullptr, &advance) != 0)
            return nullptr;

        // A left bearing of -2 draws the image 2 pixels left of the pen; one of 3 gives an offset
        // of 0.
        Glyph glyph{.offset = {std::min(left, 0), 0}, .advance = static_cast<float>(advance)};
        // If no image comes back, the glyph is stored without a texture, as a blank that only
        // advances.
        if (auto image = takeSurface(TTF_RenderGlyph32_Blended(face.get(), character, {255, 255, 255, 255}))) {
            glyph.source = {0, 0, image->width, image->height};
            glyph.texture = make<Texture>(std::move(*image), PixelFormat::Rgba8888);
        }
        // Pointers to elements of an unordered_map survive later insertions, so a label may hold
        // earlier glyphs while new ones are rendered.
        return &glyphs.emplace(character, std::move(glyph)).first->second;
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace

Ref<Font> Font::trueType(std::string_view file, int pixelSize) {
    // The size is part of the key, because each size is a separate face with its own glyphs.
    return cached(fmt::format("{}:{}", file, pixelSize), [&]() -> Ref<Font> {
        if (!TTF_WasInit()) TTF_Init();
        if (TTF_Font* face = TTF_OpenFont(files::resolve(file).c_str(), pixelSize))
            return make<TrueTypeFont>(file, face);
        reportFault(file, "missing or not a TrueType font");
        return nullptr;
    });
}

} // namespace engine
