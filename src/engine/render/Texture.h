#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace engine {

struct Image;

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A picture to draw with. It reaches the GPU when first drawn, so it can be made and measured without one.
class Texture : public Counted {
public:
    Texture(Image image, PixelFormat format);
    ~Texture() override;

    Size getSize() const { return size; }

private:
    friend class Renderer;
    void bind();

    Size size;
    PixelFormat format;
    std::unique_ptr<Image> pending;
    unsigned name = 0;
};

/// The texture cache. Nodes share ownership with it, so emptying it never takes a picture from a node.
namespace textures {

/// The cached texture of a picture file, loaded if need be. A missing or broken file gives null and a fault.
Ref<Texture> load(std::string_view file);
bool isCached(std::string_view file);
/// Drops one entry, so that a file that has been replaced is read again.
void forget(std::string_view file);
void clear();
/// Drops the textures that no node holds.
void removeUnused();

/// The format of textures loaded from now on.
void setDefaultFormat(PixelFormat format);
PixelFormat defaultFormat();

} // namespace textures

} // namespace engine
