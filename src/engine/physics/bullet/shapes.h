#pragma once

#include <memory>
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"

namespace engine {

struct TriangleTree;
struct HullCorners;

/// A collider's shape at one scale, centred on the origin.
struct ScaledShape {
    std::shared_ptr<TriangleTree> tree;  // what `shape` refers to, when it is made of triangles
    std::shared_ptr<const HullCorners> corners;  // what `shape` was made from, when it is a hull
    std::unique_ptr<btCollisionShape> shape;
    /// How deep its middle lies below its surface; 0 for triangles.
    float innerRadius = 0;
};

/// Makes shapes, and shares the costly part of a triangle mesh or a hull among its users.
class ShapeMaker {
public:
    ScaledShape make(const ColliderShape& form, const Vec3& scale);

private:
    std::shared_ptr<TriangleTree> treeOf(const std::shared_ptr<Mesh>& mesh);
    std::shared_ptr<const HullCorners> cornersOf(const std::shared_ptr<Mesh>& mesh);

    std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>> trees_;
    std::unordered_map<const Mesh*, std::weak_ptr<const HullCorners>> corners_;
};

}  // namespace engine
