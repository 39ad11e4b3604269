/*
 * Turns quads into OpenGL ES 2 draw calls, gathering them on the CPU and sending them in batches.
 * Between `beginFrame`, which binds the buffers and describes the vertex layout, and `endFrame`, a
 * quad goes through `drawQuad`, which places it on the screen, lets `use` settle texture, shader
 * and blending, and adds four vertices to `batch`. `use` calls `flush` when the material changes
 * or the batch is full. `clip` calls it round its changes of stencil state, since waiting quads
 * are drawn with whatever state holds at the flush.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// Indices are 16 bits wide: 8192 quads of 4 vertices use the indices 0 to 32767, which fit.
constexpr std::size_t kMaxQuads = 8192;

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr const char* kPlainSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// Serves to mark the stencil buffer. A discarded fragment never reaches it, and the zero colour of
// a kept one changes nothing on the screen under either blend function that `flush` sets.
constexpr const char* kMaskSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_threshold) discard;
    gl_FragColor = vec4(0.0);
})";

/// Also true for corners that are not numbers.
bool isOffScreen(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(left < right && bottom < top && right > 0 && left < kScreenSize.width && top > 0 &&
             bottom < kScreenSize.height);
}

/// With premultiplied colours, a source that has colour but no alpha is simply added.
Image::Pixel vertexColor(const DrawState& state, Blend blend) {
    const int alpha = state.opacity;
    return {modulate(state.color.r, alpha), modulate(state.color.g, alpha), modulate(state.color.b, alpha),
            static_cast<std::uint8_t>(blend == Blend::Additive ? 0 : alpha)};
}

} // namespace

Renderer::Renderer()
    : white(make<Texture>(Image{1, 1, {{255, 255, 255, 255}}}, PixelFormat::Rgba8888)),
      plainShader(make<Shader>("the plain shader", kVertexSource, kPlainSource)),
      maskShader(make<Shader>("the mask shader", kVertexSource, kMaskSource)) {
    std::vector<GLushort> indices;
    // A quad is two triangles over its four corners: quad 0 gives 0 1 2 and 0 2 3, quad 1 gives 4
    // 5 6 and 4 6 7.
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));

    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    batch.reserve(4 * kMaxQuads);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Renderer::beginFrame(Size surface) {
    surfaceSize = surface;
    statistics = {};
    glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0. The offsets refer to the
    // buffer bound to GL_ARRAY_BUFFER at this moment, so the binding above has to come first.
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Renderer::endFrame() {
    flush();
    // The batch would otherwise go on owning the last texture and shader between frames.
    batchTexture = nullptr;
    batchShader = nullptr;
}

Image Renderer::readPixels() const {
    const int width = static_cast<int>(surfaceSize.width);
    const int height = static_cast<int>(surfaceSize.height);
    Image image{width, height, std::vector<Image::Pixel>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL delivers the bottom row first. Of 5 rows, 0 and 4 and then 1 and 3 change places, and row
    // 2 stays.
    const auto row = [&](int index) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(index) * width; };
    for (int i = 0; i < height / 2; ++i) std::swap_ranges(row(i), row(i + 1), row(height - 1 - i));
    for (auto& pixel : image.pixels) pixel.a = kOpaque;
    return image;
}

void Renderer::drawPatch(const Material& material, const DrawState& state, const Patch& patch) {
    const Rect& to = patch.target;
    const Rect& from = patch.source;
    // Texture rows run downward, so the source's far edge is the target's bottom.
    drawQuad(material, state, {{{to.x, to.y}, {to.right(), to.y}, {to.right(), to.top()}, {to.x, to.top()}}},
             {{{from.x, from.top()}, {from.right(), from.top()}, {from.right(), from.y}, {from.x, from.y}}});
}

void Renderer::drawQuad(const Material& material, const DrawState& state, const std::array<Vec2, 4>& corners,
                        const std::array<Vec2, 4>& texels) {
    std::array<Vec2, 4> onScreen;
    for (std::size_t i = 0; i < 4; ++i) onScreen[i] = state.transform.apply(corners[i]);
    if (state.opacity <= 0 || isOffScreen(onScreen)) return;

    // This may flush and switch `batchTexture`, so it must run before the size is read and the
    // vertices are added.
    use(material);
    const Size texture = batchTexture->getSize();
    const Image::Pixel color = vertexColor(state, material.blend);
    // Design units become clip space, where 0 turns into -1 and the centre into 0. Texels become
    // fractions: pixel 32 of a texture 128 wide is 0.25.
    for (std::size_t i = 0; i < 4; ++i)
        batch.push_back({{onScreen[i].x / kScreenCentre.x - 1, onScreen[i].y / kScreenCentre.y - 1},
                         {texels[i].x / texture.width, texels[i].y / texture.height},
                         color});
    ++statistics.quads;
}

void Renderer::use(const Material& material) {
    Texture* texture = material.texture ? material.texture : white.get();
    // Asking for the program compiles the shader on first use; if that failed it is 0, and the
    // plain shader stands in.
    Shader* shader = material.shader && material.shader->program() ? material.shader : plainShader.get();
    if (maskThreshold) shader = maskShader;
    // Additive quads differ from normal ones in their vertex alpha alone, so only multiplying
    // needs a batch of its own.
    const bool multiplies = material.blend == Blend::Multiply;
    if (texture == batchTexture && shader == batchShader && multiplies == batchMultiplies &&
        batch.size() < 4 * kMaxQuads)
        return;

    flush();
    batchTexture = texture;
    batchShader = shader;
    batchMultiplies = multiplies;
}

void Renderer::flush() {
    if (batch.empty()) return;
    const GLuint program = batchShader->program();
    glUseProgram(program);
    if (maskThreshold) glUniform1f(glGetUniformLocation(program, "u_threshold"), *maskThreshold);
    batchTexture->bind();
    // The destination is kept by 1 - source alpha in both cases. When multiplying, an opaque
    // source leaves source times destination, and a fully transparent one, being premultiplied to
    // 0, leaves the destination as it was.
    glBlendFunc(batchMultiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, batch.size() * sizeof(Vertex), batch.data(), GL_STREAM_DRAW);
    // Four vertices take six indices, so 10 quads are 40 vertices and 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++statistics.drawCalls;
    batch.clear();
}

void Renderer::clip(const std::function<void()>& drawMask, const std::function<void()>& drawContent, bool inverted,
                    float alphaThreshold) {
    // Each level of nesting owns one stencil bit; a pixel shows where the bits of all open levels are set.
    const auto showOpenLevels = [this] {
        // Two open levels give binary 11, so both bits must be set; with none open the mask is 0
        // and every pixel passes.
        const GLuint openBits = (1u << clipDepth) - 1;
        glStencilFunc(GL_EQUAL, openBits, openBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    };
    const GLuint bit = 1u << clipDepth++;

    flush();
    glEnable(GL_STENCIL_TEST);
    // The stencil mask confines both the clear and the writes below to this level's bit, so the
    // marks of outer levels survive.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Normally the bit starts at 0 and the mask sets it; inverted, it starts set and the mask
    // takes it away.
    glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    maskThreshold = alphaThreshold;
    drawMask();
    // `flush` reads `maskThreshold`, so the mask's quads must be drawn before it is reset.
    flush();
    maskThreshold.reset();

    showOpenLevels();
    drawContent();
    flush();
    --clipDepth;
    showOpenLevels();
    if (clipDepth == 0) glDisable(GL_STENCIL_TEST);
}

} // namespace engine
