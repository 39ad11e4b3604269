// What the scene graph and the batcher add to the cost of the pixels themselves.

#include "Graphics.h"
#include "engine/scene/Build.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kLayers = 3;
constexpr int kSprites = 2000;
constexpr Size kSpriteSize{32, 32};

Image translucent(Size size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    return {width, height, std::vector<Image::Pixel>(static_cast<std::size_t>(width) * height, {90, 60, 120, 200})};
}

// Spreads the sprites by remainders and shifts them a little each frame. Sprite 100 in frame 10
// stands at (3730 % 1248, 9110 % 688) = (1234, 166). The remainders keep a sprite of 32 by 32
// within 1279 across and 719 up.
Vec2 spritePosition(int sprite, int frame) {
    return {(sprite * 37 + frame * 3) % 1248, (sprite * 91 + frame) % 688};
}

/// The same frame with no engine: one buffer of quads and a draw call for each texture.
class StraightToGl {
public:
    // Needs a current GL context, already for the member initialiser that creates the program.
    StraightToGl() {
        const auto attach = [this](GLenum stage, const char* source) {
            const GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        };
        attach(GL_VERTEX_SHADER,
               "attribute vec4 corner; attribute vec4 color; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_Position = vec4(corner.xy, 0., 1.); uv = corner.zw; tint = color; }");
        attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_FragColor = texture2D(picture, uv) * tint; }");
        // Locations take effect at the next link, so they are bound before it. `draw` relies on
        // corner being 0 and color being 1.
        glBindAttribLocation(program, 0, "corner");
        glBindAttribLocation(program, 1, "color");
        glLinkProgram(program);

        glGenTextures(kLayers + 1, pictures);
        for (int i = 0; i <= kLayers; ++i) {
            const Image image = translucent(i < kLayers ? kScreenSize : kSpriteSize);
            glBindTexture(GL_TEXTURE_2D, pictures[i]);
            // Only level 0 is uploaded, and the default minifying filter would need mipmaps.
            // OpenGL ES 2 also demands clamping for sizes that are not powers of two; otherwise
            // the texture samples as black.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.data());
        }
    }

    void draw(int frame) {
        // Clearing keeps the capacity, so later frames need no new allocation. The layers go in
        // first and the sprites after them, the order that the draw calls below count on.
        corners.clear();
        for (int i = 0; i < kLayers; ++i) addQuad({{}, kScreenSize});
        for (int i = 0; i < kSprites; ++i) addQuad({spritePosition(i, frame), kSpriteSize});

        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        // With no buffer bound, the pointer below is an address in our own memory. It is taken
        // after the last quad is added, since a growing vector may move.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
        // The engine shares this context and may have left these arrays on. With array 1 off, each
        // vertex takes the constant white set below, which leaves the texture's colour as it is.
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glVertexAttrib4f(1, 1, 1, 1, 1);
        for (int i = 0; i <= kLayers; ++i) {
            // Picture i starts at vertex 6 * i. The layers draw 6 vertices each; the last round
            // starts at 18 and draws all 12000 of the sprites, which makes four calls in all.
            glBindTexture(GL_TEXTURE_2D, pictures[i]);
            glDrawArrays(GL_TRIANGLES, 6 * i, 6 * (i < kLayers ? 1 : kSprites));
        }
        glFinish();
    }

private:
    // Adds two triangles as x, y, u, v. Dividing by the screen's centre and taking 1 away maps 0
    // to -1, the centre to 0 and the far edge to 1. The v coordinate runs against y, so the
    // image's first row lands at the top.
    void addQuad(const Rect& rect) {
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
            corners.push_back({(rect.x + corner.x * rect.width) / kScreenCentre.x - 1,
                               (rect.y + corner.y * rect.height) / kScreenCentre.y - 1, corner.x, 1 - corner.y});
    }

    GLuint program = glCreateProgram();
    GLuint pictures[kLayers + 1] = {};
    std::vector<std::array<float, 4>> corners;
};

void SceneGraphAgainstStraightGl(benchmark::State& state) {
    const auto scene = make<Layer>();
    const auto add = [&](const Ref<Texture>& texture) {
        return scene->addChild(make<Sprite>(texture), {.anchor = anchor::kBottomLeft});
    };
    for (int i = 0; i < kLayers; ++i) add(make<Texture>(translucent(kScreenSize), PixelFormat::Rgba8888));
    const auto small = make<Texture>(translucent(kSpriteSize), PixelFormat::Rgba8888);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) sprites.push_back(add(small));
    Director::get().replaceScene(scene);
    // Opens the GL context, which the constructor of `StraightToGl` needs.
    bench::renderer();
    StraightToGl straight;

    // Frame by frame in turn, so that both suffer the same noise.
    std::vector<double> asNodes;
    std::vector<double> asQuads;
    int frame = 0;
    for (auto _ : state) {
        // Moving the sprites is timed along with the step and the drawing, just as `draw` builds
        // its quads within its own time. Both get the same `frame`, hence the same positions.
        asNodes.push_back(bench::millisecondsOf([&] {
            for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(spritePosition(i, frame));
            Director::get().step();
            bench::drawFrame();
        }));
        asQuads.push_back(bench::millisecondsOf([&] { straight.draw(frame); }));
        ++frame;
    }
    state.counters["nodes_ms"] = bench::median(asNodes);
    state.counters["straight_ms"] = bench::median(asQuads);
    state.counters["ratio"] = bench::median(asNodes) / bench::median(asQuads);
    state.counters["draw_calls"] = bench::renderer().getStatistics().drawCalls;
    Director::get().shutDown();
}
BENCHMARK(SceneGraphAgainstStraightGl)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
