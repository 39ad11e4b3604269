/*
 * Plans and makes three kinds of font product: a bitmap font with its pages, a row of equal cells,
 * and a copy of the typeface file. For a bitmap font, glyphsOf measures the characters, Packing
 * gives each a slot, and the same slot then places the glyph's SVG on its page and fills its row
 * in the text. The digit sheet skips the packing and squeezes each character into its cell. Both
 * draw through Lettering and renderPage.
 */
#include "bake/art/text/Fonts.h"

#include "bake/art/picture/Drawing.h"
#include "bake/art/picture/Packing.h"
#include "bake/art/text/Characters.h"
#include "bake/art/text/Lettering.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr double kLineHeight = 1.2; // in ems
constexpr double kBaseline = 0.95;
/// The share of its rim that widens a glyph. Neighbours' rims overlap, but must not cover each other's fill.
constexpr double kRimAdvance = 0.4;

// Glyphs and packing slots correspond by index, so the list must not be reordered between packing
// and writing.
struct Glyph {
    char32_t character;
    TextShape shape;
    Box cell; ///< the pixels it takes, from the pen in the middle of the line
};

/// Characters that the typeface lacks are left out; the game reports one if it is ever shown.
std::vector<Glyph> glyphsOf(const std::u32string& characters, const Lettering& lettering) {
    std::vector<Glyph> glyphs;
    for (const char32_t character : characters) {
        const TextShape shape = lettering.shape(encodeUtf8(character));
        if (!shape.isComplete) continue;
        // A space has no ink and gets an empty cell, yet it stays in the list because its row
        // carries the advance. Half a pixel is added around other ink before the cell is fitted to
        // it.
        const Box cell = shape.ink.isEmpty() ? Box() : pixelsOf(lettering.inkOf(shape).grown(.5), 1);
        glyphs.push_back({character, shape, cell});
    }
    return glyphs;
}

Image renderPage(const std::string& svg, Pair size, const Declaration& font, const Catalog& catalog) {
    // A page whose glyphs are all without ink may have no size, so the image is at least one pixel
    // each way.
    const Box view{0, 0, std::max(size.x, 1.0), std::max(size.y, 1.0)};
    return Drawing(svg, font, catalog).render(view, static_cast<int>(view.width), static_cast<int>(view.height));
}

// With the attribute, a font at "fonts/a.fnt" with pages "a_" gets "fonts/a_1.png" as page 1: the
// same folder, another name.
fs::path pageFile(const Declaration& font, size_t page) {
    const std::string resource = font.names().front();
    if (!font.element.attribute("pages")) return pageName(resource, page);
    return fs::path(resource).replace_filename(fmt::format("{}{}.png", textOf(font.element, "pages"), page));
}

long lineHeightOf(const Lettering& lettering) {
    return std::lround(lettering.size * kLineHeight);
}

// Reads the first page's size with at(0), so the packing must have at least one page.
std::string headingOf(const fs::path& resource, const Lettering& lettering, const Packing& packing) {
    return fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=1,1\n"
                       "common lineHeight={} base={} scaleW={} scaleH={} pages={} packed=0\n",
                       resource.stem().string(), std::lround(lettering.size), lineHeightOf(lettering),
                       std::lround(lettering.size * kBaseline), packing.pageSizes.at(0).x, packing.pageSizes.at(0).y,
                       packing.pageSizes.size());
}

// The cell's y counts from the middle of the line and yoffset from its top, hence the half line
// height: at size 40 the line is 48 high, and a cell at y -20 gets -20 + 24 = 4. An advance of 20
// with a rim of 5 becomes 22.
std::string rowOf(const Glyph& glyph, const Packing::Slot& slot, const Lettering& lettering) {
    return fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={} chnl=15\n",
                       static_cast<uint32_t>(glyph.character), slot.box.x, slot.box.y, slot.box.width, slot.box.height,
                       std::lround(glyph.cell.x), std::lround(glyph.cell.y) + lineHeightOf(lettering) / 2,
                       std::lround(glyph.shape.advance + lettering.rim() * kRimAdvance), slot.page);
}

Products makeBitmapFont(const Declaration& font, const Catalog& catalog, const std::u32string& characters) {
    const Lettering lettering(font.element);
    const auto glyphs = glyphsOf(characters, lettering);
    std::vector<Pair> sizes;
    for (const Glyph& glyph : glyphs) sizes.push_back({glyph.cell.width, glyph.cell.height});
    const Packing packing(sizes);

    std::vector<std::string> pages(packing.pageSizes.size());
    std::string rows;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [page, box] = packing.slots[i];
        // Shifts the pen so that the cell's corner meets the slot's: a cell that starts at x -2 in
        // a slot at 100 puts the pen at 102.
        pages[page] += lettering.svg(glyphs[i].shape, {box.x - glyphs[i].cell.x, box.y - glyphs[i].cell.y});
        rows += rowOf(glyphs[i], packing.slots[i], lettering);
    }

    const std::string resource = font.names().front();
    std::string text = headingOf(resource, lettering, packing);
    Products products;
    for (size_t page = 0; page < pages.size(); ++page) {
        const fs::path file = pageFile(font, page);
        products[file] = renderPage(pages[page], packing.pageSizes[page], font, catalog).png();
        text += fmt::format("page id={} file=\"{}\"\n", page, file.filename().string());
    }
    // The rows are collected first but written last, after the heading, the page lines and the
    // count.
    products[resource] = fmt::format("{}chars count={}\n{}", text, glyphs.size(), rows);
    return products;
}

// Each character takes the next cell in the order given, so the image is as wide as the cells
// together. All names of the declaration receive the same PNG.
Products makeDigitSheet(const Declaration& digits, const Catalog& catalog) {
    allowAttributes(digits.element, fmt::format("{} out also cell characters y height", Lettering::kAttributes));
    const Lettering lettering(digits.element);
    const Pair cell = pairOf(digits.element, "cell");
    const double middle = numberOf(digits.element, "y", cell.y / 2);
    std::string svg;
    double left = 0;
    for (const char32_t character : decodeUtf8(textOf(digits.element, "characters", "0123456789"))) {
        const TextShape shape = lettering.shape(encodeUtf8(character));
        const Box ink = lettering.inkOf(shape);
        const double squeeze = std::min(1.0, (cell.x - 1) / ink.width); // or it would bleed into the next cell
        // Centres the ink, not the advance. In a cell 20 wide, ink from -2 with width 38 is
        // squeezed by 19 / 38 = 0.5; its middle, 17, becomes 8.5, the pen goes to 1.5, and the ink
        // runs from 0.5 to 19.5.
        svg += lettering.svg(shape, {left + cell.x / 2 - (ink.x + ink.width / 2) * squeeze, middle}, squeeze);
        left += cell.x;
    }
    const std::string png = renderPage(svg, {left, numberOf(digits.element, "height", cell.y)}, digits, catalog).png();
    Products products;
    for (const auto& resource : digits.names()) products[resource] = png;
    return products;
}

} // namespace

Job planBitmapFont(const Declaration& font) {
    allowAttributes(font.element, fmt::format("{} out characters pages", Lettering::kAttributes));
    const std::u32string characters = font.element.attribute("characters")
                                          ? decodeUtf8(textOf(font.element, "characters"))
                                          : gatherCharacters(font.project);
    // The characters are captured by value, since the job runs after this function has returned.
    Job job = font.job(font.names(), [characters](const Declaration& self, const Catalog& catalog) {
        return makeBitmapFont(self, catalog, characters);
    });
    // Gathered characters come from other files, not from the element. Adding them changes the
    // recipe whenever the set of characters changes.
    for (const char32_t character : characters) job.recipe += encodeUtf8(character);
    return job;
}

Job planDigitSheet(const Declaration& digits) {
    return digits.job(digits.names(), makeDigitSheet);
}

// Makes a product for the first name alone, and reads the typeface when the job runs, not when it
// is planned.
Job planTrueType(const Declaration& font) {
    return font.job({font.names().front()}, [](const Declaration& self, const Catalog&) {
        return Products{{self.names().front(), readFile(typefaceFile())}};
    });
}

} // namespace bake
