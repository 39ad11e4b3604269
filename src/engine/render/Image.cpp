#include "engine/render/Image.h"

#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kLongestSide = 4096;

/// What lies beyond the end reads as zeros.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + size; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return value;
}

// The decoders take all the memory that a header asks for before they see a pixel, so the header is read first.

bool isModestPng(std::string_view bytes) {
    constexpr std::size_t kHeaderName = 12, kWidth = 16, kHeight = 20;
    if (bytes.find("IHDR") != kHeaderName || bigEndian(bytes, kWidth, 4) > kLongestSide ||
        bigEndian(bytes, kHeight, 4) > kLongestSide)
        return false;
    // The decoder reads on past the end of a chunk that claims more than is there, for as long as it claims.
    // A chunk is its length, its name, its data and a checksum, of 4 + 4 + length + 4 bytes.
    constexpr std::size_t kSignature = 8, kFrame = 12;
    for (std::size_t at = kSignature; at + kFrame <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kFrame + length;
    }
    return false;
}

bool isModestJpeg(std::string_view bytes) {
    constexpr std::uint32_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    constexpr std::size_t kHeight = 5, kWidth = 7;
    // A segment is a marker and a length, of two bytes each.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return bigEndian(bytes, at + kHeight, 2) <= kLongestSide &&
                   bigEndian(bytes, at + kWidth, 2) <= kLongestSide;
    }
    return false;
}

} // namespace

std::optional<Image> takeSurface(SDL_Surface* surface) {
    SurfaceHandle rgba(surface, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Image image{rgba->w, rgba->h, std::vector<Image::Pixel>(static_cast<std::size_t>(rgba->w) * rgba->h)};
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.height); ++row)
        std::memcpy(&image.pixels[row * image.width], static_cast<const char*>(rgba->pixels) + row * rgba->pitch,
                    image.width * sizeof(Image::Pixel));
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Downloads come through here too, so the library's other decoders are kept out of reach.
    SDL_Surface* surface = IMG_isPNG(stream) && isModestPng(bytes)    ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) && isModestJpeg(bytes) ? IMG_LoadJPG_RW(stream)
                                                                      : nullptr;
    SDL_RWclose(stream);
    return takeSurface(surface);
}

bool Image::savePng(const std::string& path) const {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                   width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                                SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
