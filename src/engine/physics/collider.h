#pragma once

#include "engine/world/behaviour.h"

namespace engine {

class ColliderState;
class Mesh;
class RigidBody;

/// A collider's form in its object's space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center{};
    Vec3 size{};  // of the box around a box, sphere or capsule
    std::shared_ptr<Mesh> mesh;
};

/// Gives an object a shape to touch. It belongs to the nearest rigid body on or above its object
/// and stands fixed when there is none; layer and tag are always those of its own object.
/// setEnabled switches it. The shape is read when it is first needed after being switched on, and
/// follows the object's scale.
class Collider : public Component {
public:
    /// Only reports what enters it. One of the two sides needs a rigid body.
    bool trigger = false;
    float friction = 0.8f;  // two colliders grip with the geometric mean of theirs
    float bounce = 0;       // 0 to 1; the greater of the two counts

    Collider();
    ~Collider() override;

    /// The box around it in the world.
    Bounds bounds() const;
    RigidBody* body() const;
    virtual ColliderShape shape() const = 0;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<ColliderState> state_;
    // The body above, as found at that hierarchy version: it is asked for on both sides of every
    // contact told, tens of thousands a tick in a pile of pieces.
    mutable RigidBody* bodyAbove_ = nullptr;
    mutable uint64_t bodyAboveAt_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    Vec3 center{};

    ColliderShape shape() const override;
    void describe(Schema& schema) override;
};

/// Rolls without a bump over the inner edges of a mesh and over the seams between colliders.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Vec3 center{};

    ColliderShape shape() const override;
    void describe(Schema& schema) override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Vec3 axis = kUp;   // one of the object's three axes
    Vec3 center{};

    ColliderShape shape() const override;
    void describe(Schema& schema) override;
};

/// The triangles of a mesh, solid from both sides, or the hull around them. All colliders of one
/// mesh share its search tree.
class MeshCollider : public Collider {
public:
    /// By default the mesh that the object shows.
    std::shared_ptr<Mesh> mesh;
    /// Needed on a dynamic body: two sets of triangles do not meet.
    bool convex = false;

    ColliderShape shape() const override;
    void describe(Schema& schema) override;
};

}  // namespace engine
