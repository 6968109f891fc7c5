#pragma once

#include <memory>
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"

namespace engine {

struct TriangleTree;

/// A collider's shape at one scale, centred on the origin.
struct ScaledShape {
    std::shared_ptr<TriangleTree> tree;  // what `shape` refers to, when it is made of triangles
    std::unique_ptr<btCollisionShape> shape;
    /// How deep its middle lies below its surface; 0 for triangles.
    float innerRadius = 0;
};

/// Makes shapes, and shares the costly part of a triangle mesh among its users.
class ShapeMaker {
public:
    ScaledShape make(const ColliderShape& form, const Vec3& scale);

private:
    std::shared_ptr<TriangleTree> treeOf(const std::shared_ptr<Mesh>& mesh);

    std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>> trees_;
};

}  // namespace engine
