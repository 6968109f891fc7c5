#pragma once

#include "engine/platform/window.h"
#include "engine/render/gl/handles.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Turns drawing to a viewport of the window, all of which is cleared to black.
void beginWindow(const Viewport& viewport);

/// A picture off the screen for the world to be drawn into, and the smoothing of its edges on the
/// way to the window.
class Smoothing {
public:
    /// The filter finds edges in the finished picture and blurs them along their run.
    enum class Method { Plain, EdgeFilter, Multisample };

    Smoothing(glm::ivec2 size, Method method);

    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return multisample_ ? sampled_ : plain_; }
    /// Fills the viewport of the window.
    void present(const Viewport& viewport);

private:
    glm::ivec2 size_;
    bool multisample_;
    Framebuffer plain_;
    Framebuffer sampled_;
    TextureHandle picture_;
    Renderbuffer samples_;
    Renderbuffer depths_;
    VertexArray noVertices_;
    Program program_;
};

}  // namespace engine::gl
