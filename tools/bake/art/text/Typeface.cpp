/*
 * Turns a line of text into SVG path data with its advance and ink box. Pango lays the line out at
 * a large fixed size, Cairo collects the glyph outlines as a path, and the numbers are scaled to
 * the wanted size on the way out. One layout and one canvas, built at the first call, serve the
 * whole process under a mutex. Building them first checks through Fontconfig that the typeface is
 * installed.
 */
#include "bake/art/text/Typeface.h"

#include "bake/art/picture/Image.h"
#include "bake/core/Error.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>

namespace bake {
namespace {

constexpr auto kFamily = "WenQuanYi Micro Hei";
constexpr double kDesignSize = 256; // text is set this large and scaled, so that nothing snaps to pixels
constexpr double kMiddle = 0.35;    // of a Chinese character above the baseline, in ems

// Fontconfig answers with the closest font it has, so the family of the match is compared with the
// wanted one before its file is returned.
fs::path findTypeface() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, nullptr), FcPatternDestroy);
    FcResult result{};
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    const auto property = [&](const char* name) -> std::string {
        FcChar8* value = nullptr;
        if (!found || FcPatternGetString(found.get(), name, 0, &value) != FcResultMatch) return {};
        return reinterpret_cast<const char*>(value);
    };
    if (property(FC_FAMILY) != kFamily) fail("the typeface {} is not installed", kFamily);
    return property(FC_FILE);
}

std::string pathDataOf(cairo_t* canvas, double scale) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(canvas),
                                                                            cairo_path_destroy);
    std::string data;
    // `header.length` counts the header itself, so it is the step to the next element, and the
    // points follow at 1 to length - 1. Cairo numbers the element types 0 to 3 in the order of
    // "MLCZ".
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k) {
            data += fmt::format("{:.2f},{:.2f} ", path->data[i + k].point.x * scale, path->data[i + k].point.y * scale);
        }
    }
    return data;
}

/// Cairo leaves out the glyphs that fall far outside a surface, which would cut long lines short.
Canvas boundlessCanvas() {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

/// The one text layout of the process; whoever uses it holds `mutex`.
struct Typesetter {
    Typesetter() {
        typefaceFile(); // another typeface must not stand in unnoticed
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, kFamily);
        pango_font_description_set_absolute_size(font, kDesignSize * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
    }

    void setLine(const std::string& line, double spacing) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
        // Without fallback, a missing character counts as unknown instead of being drawn from
        // another font; `isComplete` relies on that.
        pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_text(layout.get(), line.c_str(), -1);
    }

    std::mutex mutex;
    // The layout is made from the canvas, so the canvas must be declared first.
    Canvas canvas = boundlessCanvas();
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{pango_cairo_create_layout(canvas.get()),
                                                                   g_object_unref};
};

} // namespace

TextShape shapeText(const std::string& line, double size, double spacing) {
    static Typesetter setter;
    const std::scoped_lock lock(setter.mutex);
    const double scale = size / kDesignSize;
    // The result is multiplied by the scale, so the spacing is divided by it first: at size 32 the
    // scale is 0.125, and a spacing of 2 is set as 16.
    setter.setLine(line, spacing / scale);

    cairo_t* canvas = setter.canvas.get();
    cairo_new_path(canvas);
    // The baseline goes 0.35 * 256 = 89.6 below the origin, which puts y = 0 at the middle of a
    // character.
    cairo_move_to(canvas, 0, kMiddle * kDesignSize);
    pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(setter.layout.get(), 0));
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(canvas, &left, &top, &right, &bottom);
    int advance = 0;
    pango_layout_get_size(setter.layout.get(), &advance, nullptr);
    return {pathDataOf(canvas, scale),
            pango_units_to_double(advance) * scale,
            {left * scale, top * scale, (right - left) * scale, (bottom - top) * scale},
            pango_layout_get_unknown_glyphs_count(setter.layout.get()) == 0};
}

fs::path typefaceFile() {
    static const fs::path file = findTypeface();
    return file;
}

} // namespace bake
