/*
 * Holds the source text of a GLSL program and puts off the GL work until `program` is first
 * called. `load` only reads the two files; the first `program` call compiles and links, and later
 * ones return the stored name, so a failure is reported once and not tried again.
 */
#include "engine/render/Shader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // goes with the program
}

} // namespace

Ref<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
    auto vertex = files::read(vertexFile);
    auto fragment = files::read(fragmentFile);
    if (!vertex || !fragment) return nullptr;
    return make<Shader>(fmt::format("{} with {}", vertexFile, fragmentFile), std::move(*vertex), std::move(*fragment));
}

Shader::Shader(std::string label, std::string vertexSource, std::string fragmentSource)
    : label(std::move(label)), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

// GL objects die with their context, so there is nothing to delete once the window has closed.
Shader::~Shader() {
    if (name != 0 && Window::isOpen()) glDeleteProgram(name);
}

unsigned Shader::program() {
    if (std::exchange(isCompiled, true)) return name;

    name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, vertexSource);
    attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking. Fixing them lets the renderer describe its vertices once a
    // frame for all programs.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glBindAttribLocation(name, kColor, "a_color");
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    // A stage that did not compile makes the link fail too, so this one check covers both.
    if (!isLinked) {
        reportFault(label, "does not compile");
        glDeleteProgram(std::exchange(name, 0));
    }
    return name;
}

} // namespace engine
