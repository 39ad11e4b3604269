/*
 * Keeps pictures for drawing and a cache of them by file name. `textures::load` reads and decodes
 * a file on its first request, and the `Texture` holds the pixels in memory until `bind` first
 * runs, which premultiplies them, uploads them in the chosen format and frees the copy. The cache
 * and the default format are shared by the whole program and have no lock.
 */
#include "engine/render/Texture.h"

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

#include <map>

namespace engine {
namespace {

// A null entry stands for a file that was read but did not decode.
std::map<std::string, Ref<Texture>, std::less<>> cache;
PixelFormat formatOfNewTextures = PixelFormat::Rgba8888;

/// Premultiplied colours filter without dark fringes, and let one blend function both cover and add.
void premultiply(Image& image) {
    for (auto& [r, g, b, a] : image.pixels) {
        if (a == kOpaque) continue;
        r = modulate(r, a);
        g = modulate(g, a);
        b = modulate(b, a);
    }
}

std::vector<std::uint16_t> packRgba4444(const Image& image) {
    std::vector<std::uint16_t> packed;
    packed.reserve(image.pixels.size());
    // Keeps the upper four bits of each channel, red uppermost: 255, 128, 0, 255 packs to 0xF80F.
    for (const auto [r, g, b, a] : image.pixels)
        packed.push_back((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | (a >> 4));
    return packed;
}

void upload(const Image& image, GLenum type, const void* pixels) {
    // Works on the texture bound at the moment. ES 2 samples sizes that are not powers of two only
    // with clamped edges and no mipmaps, and the default minifying filter expects mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of 16-bit pixels are packed tightly: 3 pixels take 6 bytes, where the default alignment
    // of 4 would make GL step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, type, pixels);
}

} // namespace

Texture::Texture(Image image, PixelFormat format)
    : size(image.width, image.height), format(format), pending(std::make_unique<Image>(std::move(image))) {}

// The cache lives until the program exits and so may release textures after the window, and the GL
// names with it, has gone.
Texture::~Texture() {
    if (name != 0 && Window::isOpen()) glDeleteTextures(1, &name);
}

void Texture::bind() {
    if (name == 0) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (!pending) return;

    premultiply(*pending);
    if (format == PixelFormat::Rgba4444)
        upload(*pending, GL_UNSIGNED_SHORT_4_4_4_4, packRgba4444(*pending).data());
    else
        upload(*pending, GL_UNSIGNED_BYTE, pending->pixels.data());
    pending.reset();
}

Ref<Texture> textures::load(std::string_view file) {
    if (const auto found = cache.find(file); found != cache.end()) return found->second;

    const auto bytes = files::read(file);
    if (!bytes) return nullptr;
    auto image = Image::decode(*bytes);
    if (!image) reportFault(file, "not a whole PNG or JPEG picture");
    // A broken picture is remembered too, or every coin that shows it would decode it again.
    Ref<Texture>& texture = cache[std::string(file)];
    if (image) texture = make<Texture>(std::move(*image), formatOfNewTextures);
    return texture;
}

bool textures::isCached(std::string_view file) {
    return cache.contains(file);
}

void textures::forget(std::string_view file) {
    cache.erase(std::string(file));
}

void textures::clear() {
    cache.clear();
}

void textures::removeUnused() {
    // Null entries go as well, so a broken picture is decoded and reported again at its next load.
    std::erase_if(cache, [](const auto& entry) { return !entry.second || !entry.second->isShared(); });
}

void textures::setDefaultFormat(PixelFormat format) {
    formatOfNewTextures = format;
}

PixelFormat textures::defaultFormat() {
    return formatOfNewTextures;
}

} // namespace engine
