#include "engine/render/gl/shadow_map.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

constexpr float kLead = 0.7f;       // of the range: how far ahead of the camera the box is centred
constexpr float kHalfDepth = 2.5f;  // of the range: how far the box reaches along the light

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); }
)";

Mat4 sunProjection(const View& view, const Sky& sky, int size) {
    const float range = sky.shadowRange;
    const Quat toSun = glm::conjugate(lookRotation(-skyDirection(sky.sunFrom)));
    // The box moves by whole texels, or the edges of shadows would crawl.
    const float texel = 2 * range / float(size);
    const Vec3 ahead = view.position + view.forward() * range * kLead;
    const Vec3 center = glm::round(toSun * ahead / texel) * texel;
    return glm::orthoLH_NO(-range, range, -range, range, -range * kHalfDepth, range * kHalfDepth) *
           composeMatrix(-center, toSun, Vec3(1));
}

}  // namespace

ShadowMap::ShadowMap()
    : size_(isSoftwareRenderer() ? 1024 : 2048), program_(kVertexShader, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size_, size_);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

int ShadowMap::draw(const std::vector<DrawItem>& items, const View& view, const Sky& sky) {
    if (sky.shadowRange <= 0) return 0;
    toClip_ = sunProjection(view, sky, size_);
    const std::vector<Vec3>& corners = casters_.sift(items, toClip_, size_);
    if (corners.empty()) return 0;

    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, size_, size_);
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
    return int(corners.size() / 3);
}

}  // namespace engine::gl
