/*
 * Draws the triangles that cast shadows into a square depth texture, which the surface shaders
 * then compare their own depths against. Texture and framebuffer are made once, and each draw also
 * keeps the plan's matrix, so that toClip() matches the map last drawn.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

// The corners arrive in clip space already, so no matrix is needed.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); }
)";

}  // namespace

ShadowMap::ShadowMap()
    : size_(isSoftwareRenderer() ? 1024 : 2048), program_(kVertexShader, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size_, size_);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a read through sampler2DShadow return how far the point is lit instead of a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

void ShadowMap::draw(const PicturePlan& plan) {
    toClip_ = plan.toShadow;
    const std::vector<Vec3>& corners = *plan.shadowCorners;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, size_, size_);
    // This clear obeys the depth mask, which WorldPass::draw leaves on when it ends.
    glClear(GL_DEPTH_BUFFER_BIT);
    program_.use();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    fill(GL_ARRAY_BUFFER, corners, GL_STREAM_DRAW);
    setAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
    glEnable(GL_POLYGON_OFFSET_FILL);  // for sheets such as flags, whose two faces coincide
    glPolygonOffset(1, 8);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine::gl
