#include "engine/render/Image.h"

#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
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
