/*
 * Gives the world a picture off the screen to be drawn into and carries it to the window with
 * smoother edges. The owner binds framebuffer(), draws, and calls present(), which first resolves
 * the samples if there are several and then covers the viewport with one textured triangle.
 * Whatever the method, the finished picture ends up in the same texture.
 */
#include "engine/render/gl/smoothing.h"

#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

constexpr GLsizei kSamples = 4;  // every OpenGL ES 3 driver has these

// Three vertices without any buffer: numbers 0, 1 and 2 give the points (0,0), (2,0) and (0,2),
// which become (-1,-1), (3,-1) and (-1,3). That one triangle covers the whole viewport, and point
// runs from 0 to 1 across the visible part.
constexpr std::string_view kVertexShader = R"(
out vec2 point;
void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kCopyShader = R"(
uniform sampler2D picture;
in vec2 point;
out vec4 result;
void main() { result = vec4(texture(picture, point).rgb, 1.0); }
)";

constexpr std::string_view kEdgeShader = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 point;
out vec4 result;

// Green stands in for brightness, and the neighbours are read unfiltered: on a software renderer
// each filtered read costs as much as all four of these.
float green(vec2 offset) {
    return texelFetch(picture, ivec2(clamp(point + offset * pixel, 0.0, 0.9999) / pixel), 0).g;
}

void main() {
    float rising = green(vec2(1.0, 1.0)) - green(vec2(-1.0, -1.0));
    float falling = green(vec2(1.0, -1.0)) - green(vec2(-1.0, 1.0));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 slopes = abs(along);
    float contrast = max(slopes.x, slopes.y);
    // The nearer an edge is to level or upright, the longer its steps and the blur that hides them.
    float reach = min(0.45 * contrast / (min(slopes.x, slopes.y) + 0.001), 1.5);
    along *= reach * clamp(contrast * 10.0 - 0.6, 0.0, 1.0) / (contrast + 0.001) * pixel;
    vec3 both = texture(picture, point + along).rgb + texture(picture, point - along).rgb;
    result = vec4(both * 0.5, 1.0);
}
)";

// Attaches to the framebuffer that is bound, so bind that first. Zero samples gives ordinary
// storage.
void attach(GLenum attachment, GLuint buffer, GLenum format, GLsizei samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void beginWindow(const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Smoothing::Smoothing(glm::ivec2 size, Method method)
    : size_(size),
      multisample_(method == Method::Multisample),
      program_(kVertexShader, method == Method::EdgeFilter ? kEdgeShader : kCopyShader) {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The edge filter reads between pixels and needs blending; the copy reads each pixel at its
    // centre.
    setSampling(method == Method::EdgeFilter ? GL_LINEAR : GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);

    // The depths must join the framebuffer that the world is drawn into, with as many samples as
    // its colours, or it would be incomplete.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    if (multisample_) attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, kSamples, size);
    attach(GL_DEPTH_ATTACHMENT, depths_, GL_DEPTH_COMPONENT24, multisample_ ? kSamples : 0, size);
}

void Smoothing::present(const Viewport& viewport) {
    // By way of a texture, since samples resolve only into the same format at the same place.
    if (multisample_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    // The window is bound only now, since the resolve changes both framebuffer bindings.
    beginWindow(viewport);
    program_.use();
    // The copy shader has no such uniform, and there the call does nothing.
    program_.set("pixel", 1.0f / Vec2(size_));
    glBindTexture(GL_TEXTURE_2D, picture_);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
