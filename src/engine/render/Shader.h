#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

/// A GLSL ES program, compiled when first drawn with. Its inputs are the attributes `a_position` (clip space),
/// `a_texCoord` and `a_color` and the sampler `u_texture`; colours are premultiplied by their alpha.
class Shader : public Counted {
public:
    /// A missing file gives null and a fault.
    static Ref<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);

    Shader(std::string label, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

private:
    friend class Renderer;
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// The GL program, or 0 (and a fault) if the sources do not compile.
    unsigned program();

    std::string label;
    std::string vertexSource;
    std::string fragmentSource;
    unsigned name = 0;
    bool isCompiled = false;
};

} // namespace engine
