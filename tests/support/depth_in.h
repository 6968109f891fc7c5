#pragma once

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/world/object.h"

/// How deep a part's collider lies in a thing's collider, in metres, or 0: the part as three balls
/// along its longest side, a box turned and stretched as the thing is, a sphere as itself. It goes
/// on growing once a ball's middle is inside, so that what moves on through a part shows.
inline float depthIn(const engine::Object& part, const engine::Collider& collider) {
    using namespace engine;
    const ColliderShape shape = collider.shape();
    const ColliderShape form = part.get<Collider>().shape();
    const Mat4& matrix = collider.object().matrix();
    const Mat4 toThing = glm::inverse(matrix);
    // The thing's own axes in metres of the world: a ferry stretched along x is longer, not its
    // distances shorter.
    const Vec3 stretch(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
                       glm::length(Vec3(matrix[2])));
    const float radius = std::min({form.size.x, form.size.y, form.size.z}) / 2;
    int longest = 0;
    for (int axis : {1, 2}) {
        if (form.size[axis] > form.size[longest]) longest = axis;
    }
    const Vec3 half = shape.size / 2.0f * stretch;
    float deepest = 0;
    for (float along : {-1.0f, 0.0f, 1.0f}) {
        Vec3 ball = form.center;
        ball[longest] += along * (form.size[longest] / 2 - radius);
        const Vec3 at = (transformPoint(toThing, part.toWorld(ball)) - shape.center) * stretch;
        if (shape.kind == ColliderShape::Kind::Sphere) {
            deepest = std::max(deepest, radius + half.x - glm::length(at));
            continue;
        }
        const Vec3 outside = glm::max(glm::abs(at) - half, Vec3(0));
        const Vec3 inside = half - glm::abs(at);
        const float depth = glm::length(outside) > 0
                                ? radius - glm::length(outside)
                                : radius + std::min({inside.x, inside.y, inside.z});
        deepest = std::max(deepest, depth);
    }
    return deepest;
}
