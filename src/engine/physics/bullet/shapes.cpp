/*
 * Turns a collider's form and scale into a Bullet shape. Boxes, spheres and capsules are made
 * afresh, while hulls and triangle meshes start from data worked out per mesh and shared between
 * scales. The maps hold that data weakly: a ScaledShape keeps it alive, and a later lookup sweeps
 * out what has expired.
 */
#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/bullet/convert.h"
#include "engine/render/mesh.h"

namespace engine {

// The shape keeps the address of `triangles`, so it is declared after them, to be destroyed first,
// and a tree must not be copied or moved once the shape is built.
struct TriangleTree {
    std::shared_ptr<Mesh> mesh;  // held, so that no other mesh gets its address
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

/// The corners of a mesh's hull, unscaled. Finding them is the costly part of a hull, and a rider's
/// limbs are made again whenever they fall.
struct HullCorners {
    std::shared_ptr<Mesh> mesh;  // held, so that no other mesh gets its address
    uint64_t version;            // of the mesh that they were found in
    btAlignedObjectArray<btVector3> corners;
};

namespace {

constexpr float kMargin = 0.01f;  // rounds off the edges of boxes, hulls and triangles

float least(const Vec3& v) {
    return std::min({v.x, v.y, v.z});
}
float greatest(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}

// The longest axis carries the shaft, x before y before z on a tie. Bullet's height leaves out the
// round ends: half extents of 0.2, 0.5 and 0.2 give a radius of 0.2 and a shaft of 0.6 along y.
std::unique_ptr<btCollisionShape> makeCapsule(const Vec3& half) {
    const float radius = least(half);
    const float shaft = 2 * (greatest(half) - radius);
    if (half.x == greatest(half)) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (half.y == greatest(half)) return std::make_unique<btCapsuleShape>(radius, shaft);
    return std::make_unique<btCapsuleShapeZ>(radius, shaft);
}

std::unique_ptr<btCollisionShape> makeHull(const HullCorners& corners, const Vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < corners.corners.size(); ++i) {
        // `false` puts off the bounding box, which recalcLocalAabb() works out once, after the
        // margin that it takes in is set.
        hull->addPoint(corners.corners[i] * toBullet(scale), false);
    }
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

ScaledShape ShapeMaker::make(const ColliderShape& form, const Vec3& scale) {
    using Kind = ColliderShape::Kind;
    // A mirroring scale counts by its size, and a flat form gets some thickness: a size of 2, 0, 2
    // at scale 1 gives half extents of 1, 0.01, 1. A box's margin lies inside them, so its core
    // can't turn negative.
    const Vec3 half = glm::max(glm::abs(form.size * scale) * 0.5f, Vec3(kMargin));
    ScaledShape made{.innerRadius = least(half)};
    if (form.kind == Kind::Box) {
        made.shape = std::make_unique<btBoxShape>(toBullet(half));
        made.shape->setMargin(kMargin);
    } else if (form.kind == Kind::Sphere) {
        made.innerRadius = greatest(half);
        made.shape = std::make_unique<btSphereShape>(made.innerRadius);
    } else if (form.kind == Kind::Capsule) {
        made.shape = makeCapsule(half);
    } else if (form.kind == Kind::Hull && form.mesh && !form.mesh->positions.empty()) {
        made.corners = cornersOf(form.mesh);
        made.shape = makeHull(*made.corners, scale);
        btVector3 low, high;
        made.shape->getAabb(btTransform::getIdentity(), low, high);
        made.innerRadius = least(fromBullet(high - low)) / 2;
    } else if ((made.tree = treeOf(form.mesh))) {
        made.shape =
            std::make_unique<btScaledBvhTriangleMeshShape>(&*made.tree->shape, toBullet(scale));
        made.shape->setMargin(kMargin);
    } else {
        // A hull without a mesh ends here too, since treeOf() gives null for it. So the shape is
        // never null.
        made.shape = std::make_unique<btEmptyShape>();
    }
    return made;
}

std::shared_ptr<TriangleTree> ShapeMaker::treeOf(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    std::erase_if(trees_, [](const auto& entry) { return entry.second.expired(); });
    if (const auto known = trees_.find(mesh.get()); known != trees_.end()) {
        // The sweep above left only entries still in use, so this lock finds a tree.
        return known->second.lock();
    }

    auto tree = std::make_shared<TriangleTree>();
    tree->mesh = mesh;
    for (const auto& submesh : mesh->submeshes) {
        const auto& indices = submesh.indices;
        const auto corner = [&](size_t i) { return toBullet(mesh->positions[indices[i]]); };
        // Indices left over at the end are passed over: of 7, the triangles start at 0 and 3.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            tree->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    if (tree->triangles.getNumTriangles() == 0) return nullptr;
    tree->shape.emplace(&tree->triangles, /*useQuantizedAabbCompression=*/true);
    trees_[mesh.get()] = tree;
    return tree;
}

std::shared_ptr<const HullCorners> ShapeMaker::cornersOf(const std::shared_ptr<Mesh>& mesh) {
    std::erase_if(corners_, [](const auto& entry) { return entry.second.expired(); });
    if (const auto known = corners_.find(mesh.get()); known != corners_.end()) {
        auto corners = known->second.lock();
        // A changed mesh gets new corners in the same entry; shapes made earlier keep the old ones
        // through their own pointer.
        if (corners->version == mesh->version()) return corners;
    }
    btConvexHullComputer hull;
    // Needs at least one position, which make() checks. The zeros leave the hull unshrunk.
    hull.compute(&mesh->positions[0].x, sizeof(Vec3), int(mesh->positions.size()), 0, 0);
    auto corners = std::make_shared<HullCorners>(HullCorners{mesh, mesh->version(), hull.vertices});
    corners_[mesh.get()] = corners;
    return corners;
}

}  // namespace engine
