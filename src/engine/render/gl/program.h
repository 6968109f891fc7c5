#pragma once

#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace engine::gl {

/// A linked pair of shaders. Sources leave out the #version and precision lines.
class Program {
public:
    /// `prelude` goes before both sources. A shader that does not compile is a FatalError.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }

    // These set a uniform of the program in use; one that it lacks is ignored.
    void set(const char* name, int value) { glUniform1i(location(name), value); }
    void set(const char* name, float value) { glUniform1f(location(name), value); }
    void set(const char* name, const Vec2& value) { glUniform2fv(location(name), 1, &value.x); }
    void set(const char* name, const Vec3& value) { glUniform3fv(location(name), 1, &value.x); }
    void set(const char* name, const Vec4& value) { glUniform4fv(location(name), 1, &value.x); }
    void set(const char* name, const Color& value) { glUniform4fv(location(name), 1, &value.r); }
    void set(const char* name, const Mat4& value) {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
    }
    void set(const char* name, std::span<const Vec4> values) {
        glUniform4fv(location(name), GLsizei(values.size()), &values[0].x);
    }

private:
    GLint location(const char* name);

    GLuint id_;
    TextMap<GLint> locations_;
};

}  // namespace engine::gl
