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
layout(location = 4) in mat4 model;
uniform mat4 toClip;
void main() { gl_Position = toClip * (model * vec4(position, 1.0)); }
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

bool ShadowMap::draw(const std::vector<DrawItem>& items, const View& view, const Sky& sky,
                     BatchDrawer& drawer) {
    if (sky.shadowRange <= 0) return false;
    toClip_ = sunProjection(view, sky, size_);
    const std::vector<Batch> casters = batchForShadows(items, Frustum(toClip_));
    if (casters.empty()) return false;

    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    program_.use();
    program_.set("toClip", toClip_);
    // Only the faces turned from the sun are drawn: lit faces cannot then shadow themselves, and
    // the ground, which would fill the whole map, costs nothing.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);  // for sheets such as flags, whose two faces coincide
    glPolygonOffset(1, 8);
    for (const Batch& batch : casters) drawer.draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    return true;
}

}  // namespace engine::gl
