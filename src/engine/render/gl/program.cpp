/*
 * Builds a program from a vertex and a fragment shader and remembers where its uniforms are. Each
 * source is compiled and attached, then the two are linked; a failure in either step becomes a
 * FatalError that carries the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/base/errors.h"

namespace engine::gl {
namespace {

GLuint attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // The version directive must come before everything else, so the prelude can only follow it.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text.append(prelude).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw FatalError(std::string("The graphics driver refused a shader: ") + log.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, so the returned number stays
    // valid until the constructor detaches it.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : id_(glCreateProgram()) {
    const std::array shaders{attach(id_, GL_VERTEX_SHADER, prelude, vertex),
                             attach(id_, GL_FRAGMENT_SHADER, prelude, fragment)};
    glLinkProgram(id_);
    // The shaders as they were before linking take far more memory than the program does.
    for (const GLuint shader : shaders) glDetachShader(id_, shader);

    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        throw FatalError(std::string("The graphics driver refused a program: ") + log.data());
    }
}

// Asks the driver once for each name. The -1 for an unknown uniform is remembered too.
GLint Program::location(const char* name) {
    if (const auto found = locations_.find(name); found != locations_.end()) return found->second;
    return locations_[name] = glGetUniformLocation(id_, name);
}

}  // namespace engine::gl
