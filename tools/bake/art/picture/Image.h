#pragma once

#include "bake/art/picture/Box.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in memory. Copies share their pixels.
class Image {
public:
    /// All transparent.
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return pixels.get(); }
    Canvas canvas() { return {cairo_create(surface()), cairo_destroy}; }

    void paste(const Image& other, double x, double y);
    Image cropped(const Box& box) const;
    Image greyed() const;
    /// With each channel multiplied by a share of 0..1.
    Image tinted(double red, double green, double blue) const;
    /// The smallest box round everything that can be seen.
    Box visibleBox() const;

    std::string png() const;
    std::string jpeg() const;

private:
    template <class Change>
    Image mapped(Change change) const;
    /// Premultiplied ARGB.
    uint32_t* row(int y) const;
    /// Red, green, blue and opacity bytes, not premultiplied.
    std::vector<uint8_t> straightBytes() const;

    std::shared_ptr<cairo_surface_t> pixels;
};

} // namespace bake
