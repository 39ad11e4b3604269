#pragma once

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {

/// How a node appears on the screen, its ancestors included.
struct DrawState {
    Affine transform;
    Color color;
    int opacity = kOpaque;
};

/// A part of a texture, in pixels from its top-left corner, and the rectangle of a node that it is stretched over.
/// A negative width or height of `source` mirrors it.
struct Patch {
    Rect target;
    Rect source;
};

/// Draws quads through OpenGL ES 2, in as few calls as their order allows, and skips those off the screen.
/// It needs the context of a `Window` for as long as it lives.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears to black and stretches the design size over a surface of this many pixels.
    void beginFrame(Size surface);
    void endFrame();
    /// The frame just drawn.
    Image readPixels() const;
    const Statistics& getStatistics() const { return statistics; }

    void drawPatch(const Material& material, const DrawState& state, const Patch& patch);
    /// Any four corners in order round the shape, with their texture pixels. Repeat a corner for a triangle.
    void drawQuad(const Material& material, const DrawState& state, const std::array<Vec2, 4>& corners,
                  const std::array<Vec2, 4>& texels);

    /// Shows `drawContent` only where `drawMask` draws pixels above the threshold, or only elsewhere. Clips nest.
    void clip(const std::function<void()>& drawMask, const std::function<void()>& drawContent, bool inverted,
              float alphaThreshold);

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Image::Pixel color;
    };

    void use(const Material& material);
    void flush();

    Ref<Texture> white;
    Ref<Shader> plainShader;
    Ref<Shader> maskShader;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    std::vector<Vertex> batch;
    Ref<Texture> batchTexture;
    Ref<Shader> batchShader;
    bool batchMultiplies = false;

    int clipDepth = 0;
    std::optional<float> maskThreshold; ///< set while a mask is being drawn
    Size surfaceSize;
    Statistics statistics;
};

} // namespace engine
