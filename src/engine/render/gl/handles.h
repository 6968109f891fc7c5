#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one OpenGL object, and stands in for its number.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    ~Handle() { Delete(1, &id_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Replaces the contents of the buffer that is bound to `target`.
template <class T>
void fill(GLenum target, const std::vector<T>& values, GLenum usage) {
    glBufferData(target, GLsizeiptr(values.size() * sizeof(T)), values.data(), usage);
}

/// OpenGL takes a place in a buffer, in bytes, as a pointer.
inline const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a vertex attribute from the bound array buffer. Whole numbers arrive as fractions.
inline void setAttribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride),
                          bufferOffset(offset));
}

}  // namespace engine::gl
