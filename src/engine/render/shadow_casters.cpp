#include "engine/render/shadow_casters.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr float kLead = 0.7f;       // of the range: how far ahead of the camera the box is centred
constexpr float kHalfDepth = 2.5f;  // of the range: how far the box reaches along the light

bool throwsShadow(const DrawItem& item) {
    return item.options.castShadow && item.material->blend == Blend::Opaque &&
           !item.material->seeThrough();
}

/// Whether the middle of any texel of the map lies within the span of three coordinates.
bool spansTexel(float a, float b, float c, float size) {
    const float low = std::clamp(std::min(a, std::min(b, c)), 0.0f, size);
    const float high = std::clamp(std::max(a, std::max(b, c)), 0.0f, size);
    return int(low + 0.5f) != int(high + 0.5f);  // NOLINT(*-incorrect-roundings): never negative
}

}  // namespace

Mat4 sunBox(const View& view, const Sky& sky, int size) {
    const float range = sky.shadowRange;
    const Quat toSun = glm::conjugate(lookRotation(-skyDirection(sky.sunFrom)));
    // The box moves by whole texels, or the edges of shadows would crawl.
    const float texel = 2 * range / float(size);
    const Vec3 ahead = view.position + view.forward() * range * kLead;
    const Vec3 center = glm::round(toSun * ahead / texel) * texel;
    return glm::orthoLH_NO(-range, range, -range, range, -range * kHalfDepth, range * kHalfDepth) *
           composeMatrix(-center, toSun, Vec3(1));
}

const std::vector<Vec3>& ShadowCasters::sift(const std::vector<DrawItem>& items, const Mat4& toClip,
                                             int size) {
    const Frustum box(toClip);
    const Vec3 half(Vec2(float(size) / 2), 1);
    const Vec3 middle(half.x, half.y, 0);
    const Mat4 toTexels = composeMatrix(middle, kNoRotation, half) * toClip;

    corners_.clear();
    for (const DrawItem& item : items) {
        if (throwsShadow(item) && box.touches(item.bounds)) add(item, toTexels, float(size));
    }
    for (Vec3& corner : corners_) corner = (corner - middle) / half;
    return corners_;
}

void ShadowCasters::add(const DrawItem& item, const Mat4& toTexels, float size) {
    const glm::mat4x3 matrix(toTexels * item.matrix);
    moved_.resize(item.mesh->positions.size());
    std::ranges::transform(item.mesh->positions, moved_.begin(), [&](const Vec3& point) {
        return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
    });

    // Only the faces turned from the sun are kept: lit faces cannot then shadow themselves, and the
    // ground, which would fill the whole map, costs nothing.
    const float away = mirrors(item.matrix) ? -1 : 1;
    const bool bothSides = item.material->doubleSided;
    const std::vector<uint32_t>& indices = item.mesh->submeshes[item.submesh].indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = moved_[indices[i]];
        const Vec3& b = moved_[indices[i + 1]];
        const Vec3& c = moved_[indices[i + 2]];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if ((bothSides || area * away > 0) && spansTexel(a.x, b.x, c.x, size) &&
            spansTexel(a.y, b.y, c.y, size)) {
            corners_.insert(corners_.end(), {a, b, c});
        }
    }
}

}  // namespace engine
