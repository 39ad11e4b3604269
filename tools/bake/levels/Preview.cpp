/*
 * Draws a course into one PNG, cut into strips that are stacked from top to bottom. drawPreview
 * picks the length and scale of the strips, then gives each a transform and a clip under which
 * Painter and paintRuler work in map pixels. Heights in a course grow upward and those of cairo
 * downward, so Painter turns them over in one place, its stamp.
 */
#include "bake/levels/Preview.h"

#include "bake/art/picture/Image.h"
#include "bake/core/Error.h"
#include "bake/core/Files.h"

#include <algorithm>

namespace bake::levels {
namespace {

constexpr int kPictureWidth = 1920;
constexpr int kBackdropWidth = 1280;
/// The bottom of a map is never on screen.
constexpr int kHiddenHeight = 108;
constexpr int kRulerStep = 10;

/// Paints parts of a course in map pixels, y downward from the map's top.
class Painter {
public:
    Painter(const Course& course, bool showsUnseen, fs::path folder)
        : course(course), showsUnseen(showsUnseen), folder(std::move(folder)) {}

    void paint(cairo_t* canvas, int left, int right) {
        const double height = course.grid.rows * kTileHeight;
        for (const std::string& name : course.layersBackToFront()) {
            const Layer& layer = course.layers.at(name);
            if (layer.is("unseen") && !showsUnseen) continue;
            const auto stamp = [&](cairo_surface_t* piece, double x, double top) {
                // Skips a piece that lies wholly beside the strip. `top` is the height of its
                // upper edge above the map's bottom.
                if (x > right || x + cairo_image_surface_get_width(piece) < left) return;
                cairo_set_source_surface(canvas, piece, x, height - top);
                cairo_paint_with_alpha(canvas, layer.is("unseen") ? 0.6 : 1);
            };
            // Backdrops repeat from the start of the map, not of the strip, so that they run on
            // unbroken from one strip to the next.
            for (int x = 0; layer.type == Layer::Type::Backdrop && x < right; x += kBackdropWidth)
                stamp(picture(layer.picture), x, layer.shift.y);
            for (const Placement& placement : course.placementsOf(name)) {
                cairo_surface_t* piece = picture(layer.pictureOf(placement.properties));
                // A position marks the lower left corner of the picture, so the picture's height
                // is added to reach its top.
                stamp(piece, placement.position.x + layer.shift.x,
                      placement.position.y + layer.shift.y + cairo_image_surface_get_height(piece));
            }
        }
    }

private:
    using Surface = std::shared_ptr<cairo_surface_t>;

    // Loads a picture on first use and keeps it in `pictures`, which shares ownership of the
    // surface; the returned pointer lasts as long as the painter.
    cairo_surface_t* picture(const std::string& name) {
        Surface& surface = pictures[name];
        const fs::path file = folder / (name + ".png");
        if (!surface) surface = {cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy};
        // Cairo answers a failed load with an error surface rather than null, so the status has to
        // be asked.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) fail("{} is not baked", file.string());
        return surface.get();
    }

    const Course& course;
    bool showsUnseen;
    fs::path folder;
    std::map<std::string, Surface> pictures;
};

void paintRuler(cairo_t* canvas, int first, int end, double scale) {
    // Dividing by the scale keeps the figures at size 16 in the finished picture, however large
    // the strip is drawn.
    const double size = 16 / scale;
    cairo_set_font_size(canvas, size);
    // Rounds up to a multiple of 10: a strip from column 25 gets its first mark at 30, and so does
    // one from column 30.
    for (int column = (first + kRulerStep - 1) / kRulerStep * kRulerStep; column < end; column += kRulerStep) {
        cairo_set_source_rgb(canvas, 0, 0, 0);
        cairo_rectangle(canvas, column * kTileWidth, 0, 2.5 * size, 1.2 * size);
        cairo_fill(canvas);
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_move_to(canvas, column * kTileWidth, size);
        cairo_show_text(canvas, std::to_string(column).c_str());
    }
}

} // namespace

void drawPreview(const Course& course, const PreviewOptions& options, const fs::path& resources, const fs::path& file) {
    // A start beyond the map moves to its last column. The course must have at least one column,
    // or the bounds of the clamp would cross.
    const int first = std::clamp(options.firstColumn, 0, course.columns - 1);
    const int columns =
        options.columns > 0 ? std::min(options.columns, course.columns - first) : course.columns - first;
    // A short stretch is drawn large. These counts keep the pieces on whole pixels, where they meet without a seam.
    const int perStrip = columns <= 60 ? 30 : columns <= 240 ? 60 : 120;
    const double scale = 1.0 * kPictureWidth / (perStrip * kTileWidth);
    const int stripHeight = course.grid.rows * kTileHeight - kHiddenHeight;
    // Rounds up: 61 columns at 60 per strip take 2 strips.
    const int strips = (columns + perStrip - 1) / perStrip;

    Image image(kPictureWidth, static_cast<int>(strips * stripHeight * scale));
    Painter painter(course, options.showsUnseen, resources / "gameScene");
    for (int strip = 0; strip < strips; ++strip) {
        const int left = first + strip * perStrip;
        const int right = std::min(left + perStrip, first + columns);
        const Canvas canvas = image.canvas();
        // The scale comes first, so that the shift after it is given in map pixels.
        cairo_scale(canvas.get(), scale, scale);
        cairo_translate(canvas.get(), -left * kTileWidth, strip * stripHeight);
        cairo_rectangle(canvas.get(), left * kTileWidth, 0, (right - left) * kTileWidth, stripHeight);
        // Without the clip, the hidden bottom of the map would spill into the strip below, and
        // pieces that cross an end would show beyond it.
        cairo_clip(canvas.get());
        painter.paint(canvas.get(), left * kTileWidth, right * kTileWidth);
        paintRuler(canvas.get(), left, right, scale);
    }
    writeFile(file, image.png());
}

} // namespace bake::levels
