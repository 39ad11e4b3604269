/*
 * Holds pixels in a cairo surface, changes them and encodes them as PNG or JPEG. Pasting and
 * cropping go through cairo, while recolouring, measuring and encoding read the rows directly.
 * Both encoders take their input from straightBytes(), which undoes the premultiplication. paste()
 * draws into the surface itself and so shows in copies of the image, whereas cropped(), greyed()
 * and tinted() return new pixels.
 */
#include "bake/art/picture/Image.h"

#include "bake/core/Error.h"

#include <array>
#include <cstdio> // before jpeglib.h, which needs it

#include <jpeglib.h>
#include <png.h>

namespace bake {
namespace {

constexpr int kLongestSide = 16384;
constexpr int kJpegQuality = 92;

uint32_t opacityOf(uint32_t pixel) {
    return pixel >> 24;
}

} // namespace

Image::Image(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        fail("a picture cannot be {} x {}", width, height);
    }
    // cairo reports a failed allocation through the surface's status, not with a null pointer.
    pixels = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) fail("no memory for {} x {} pixels", width, height);
}

uint32_t* Image::row(int y) const {
    // Pending drawing has to reach memory before the bytes are touched. Rows are found by the
    // stride, counted in bytes, since cairo may pad them.
    cairo_surface_flush(surface());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()) +
                                       y * cairo_image_surface_get_stride(surface()));
}

void Image::paste(const Image& other, double x, double y) {
    const Canvas target = canvas();
    cairo_set_source_surface(target.get(), other.surface(), x, y);
    cairo_paint(target.get());
}

Image Image::cropped(const Box& box) const {
    // Fractions of a pixel in the size are dropped. Where the box sticks out of this image, the
    // result stays transparent.
    Image result(static_cast<int>(box.width), static_cast<int>(box.height));
    result.paste(*this, -box.x, -box.y);
    return result;
}

template <class Change>
Image Image::mapped(Change change) const {
    // `change` gets premultiplied channels and must return none above the pixel's opacity, or the
    // pixel is no longer valid; a value over 255 would even spill into the neighbouring channel's
    // bits.
    Image result(width(), height());
    for (int y = 0; y < height(); ++y) {
        std::transform(row(y), row(y) + width(), result.row(y), [&](uint32_t pixel) {
            const std::array<uint32_t, 3> rgb = change(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255);
            return opacityOf(pixel) << 24 | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
        });
    }
    // cairo has to be told that its pixels were written directly, or it may go on using stale
    // ones.
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Image Image::greyed() const {
    return mapped([](uint32_t r, uint32_t g, uint32_t b) {
        // The weights sum to 256, so white stays 255 and the level cannot exceed the strongest
        // channel, nor therefore the opacity.
        const uint32_t level = (77 * r + 150 * g + 29 * b) >> 8;
        return std::array{level, level, level};
    });
}

Image Image::tinted(double red, double green, double blue) const {
    return mapped([&](uint32_t r, uint32_t g, uint32_t b) {
        return std::array{static_cast<uint32_t>(r * red), static_cast<uint32_t>(g * green),
                          static_cast<uint32_t>(b * blue)};
    });
}

Box Image::visibleBox() const {
    Box box;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* line = row(y);
        // In a blank row `left` runs up to `right`, which gives a box of no width.
        int left = 0, right = width();
        while (left < right && opacityOf(line[left]) == 0) ++left;
        while (left < right && opacityOf(line[right - 1]) == 0) --right;
        box = box.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return box;
}

std::vector<uint8_t> Image::straightBytes() const {
    const int columns = width();
    std::vector<uint8_t> bytes(size_t{4} * columns * height());
    uint8_t* out = bytes.data();
    for (int y = 0; y < height(); ++y) {
        const uint32_t* line = row(y);
        for (int x = 0; x < columns; ++x, out += 4) {
            const uint32_t opacity = opacityOf(line[x]);
            // The bytes are already zero, and the division below needs an opacity above 0.
            if (opacity == 0) continue;
            for (int i = 0; i < 3; ++i) {
                // Half the opacity is added for rounding: 64 at opacity 128 gives (16320 + 64) /
                // 128 = 128.
                out[i] = std::min(255u, ((line[x] >> (16 - 8 * i) & 255) * 255 + opacity / 2) / opacity);
            }
            out[3] = opacity;
        }
    }
    return bytes;
}

std::string Image::png() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width()),
                     .height = static_cast<png_uint_32>(height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound, so one write is enough; the call then sets `size` to the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, straightBytes().data(), 0, nullptr)) {
        fail("{}", header.message);
    }
    return file.substr(0, size);
}

std::string Image::jpeg() const {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // The fourth byte is ignored, so opacity is lost and fully transparent pixels, all zero in
    // straightBytes(), turn black.
    encoder.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, which is why it is set first, and they would
    // overwrite a quality set earlier.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    auto bytes = straightBytes();
    for (int y = 0; y < height(); ++y) {
        JSAMPROW line = &bytes[size_t{4} * width() * y];
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // jpeg_mem_dest allocates the buffer and leaves freeing it to the caller. Pointer and size are
    // final once compression has finished.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {buffer, buffer + size};
}

} // namespace bake
