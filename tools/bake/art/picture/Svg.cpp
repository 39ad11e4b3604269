/*
 * Renders and measures runs of SVG elements with librsvg. parse() wraps them in a root whose
 * viewBox is the wanted view. cutOutSvg() measures the shapes, renders them with a margin for the
 * filters, and crops to the visible pixels, retrying with more margin if something reaches the
 * edge. svgOfImage() goes the other way and turns pixels back into an element.
 */
#include "bake/art/picture/Svg.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <librsvg/rsvg.h>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr int kMarginAttempts = 4;

void check(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error->message;
    g_error_free(error);
    fail("{}", reason);
}

Handle parse(std::string_view svg, const Box& view, double width, double height) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}")"
        R"( viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        width, height, view.x, view.y, view.width, view.height, svg);
    // Placed pictures are embedded, and may be larger than the parser allows by default.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr), g_object_unref);
    // The stream refers to `document` without copying it. That works because the handle is read in
    // full here, before `document` goes out of scope.
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
                  g_object_unref);
    check(error);
    return handle;
}

// Exact comparison works because visibleBox() yields whole numbers.
bool touchesEdge(const Box& box, const Image& image) {
    return box.x == 0 || box.y == 0 || box.right() == image.width() || box.bottom() == image.height();
}

} // namespace

Image renderSvg(std::string_view svg, const Box& view, int width, int height) {
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(svg, view, width, height).get(), image.canvas().get(), &viewport, &error);
    check(error);
    return image;
}

Box measureSvg(std::string_view svg) {
    // Shapes outside the viewport count too. It is tiny because measuring also runs every filter over all of it.
    const RsvgRectangle viewport{0, 0, 1, 1};
    // A 1 x 1 view in a 1 x 1 viewport makes the measured numbers equal to drawing units.
    const Handle handle = parse(fmt::format(R"(<g id="measured">{}</g>)", svg), {0, 0, 1, 1}, 1, 1);
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), "#measured", &viewport, &ink, nullptr, &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Cutout cutOutSvg(std::string_view svg, double density, double reach) {
    const Box shapes = measureSvg(svg);
    if (shapes.isEmpty()) return {};
    // The filters' reach plus two pixels, expressed in units.
    double margin = reach + 2 / density;
    // With density 2 and reach 6 the margins are 7, 30, 76 and 168. The fourth rendering is
    // accepted even if it touches the edge.
    for (int attempt = 1;; ++attempt, margin = 2 * margin + 16) {
        const Box pixels = pixelsOf(shapes.grown(margin), density);
        const Image image =
            renderSvg(svg, unitsOf(pixels, density), static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        const Box visible = image.visibleBox();
        if (visible.isEmpty()) return {};
        if (touchesEdge(visible, image) && attempt < kMarginAttempts) continue;
        // A transparent rim lets the edge fade out smoothly when the picture is turned.
        const Box kept = visible.grown(1);
        // `kept` counts from the corner of the rendered image, so that corner is added before
        // converting to units. The rim may lie outside the image, where cropped() leaves
        // transparent pixels.
        return {image.cropped(kept), unitsOf({pixels.x + kept.x, pixels.y + kept.y, kept.width, kept.height}, density)};
    }
}

std::string svgOfImage(const Image& image, const Box& box) {
    // librsvg measures a scaled image wrongly, so an unseen rectangle carries its bounds.
    return fmt::format(
        R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#000" fill-opacity="0" stroke="none"/>)"
        R"(<image x="{0}" y="{1}" width="{2}" height="{3}" preserveAspectRatio="none" href="data:image/png;base64,{4}"/>)",
        box.x, box.y, box.width, box.height, toBase64(image.png()));
}

} // namespace bake
