/*
 * Joins collider components to the physics simulation. Each owns one ColliderState from
 * construction on; enabling adds that state to the simulation and disabling removes it, while the
 * settings stay in the component's own fields. The concrete kinds differ in shape(), which builds
 * its answer from the current fields at each call, and in describe(), which adds the shared fields
 * after their own.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(MeshCollider);

Collider::Collider() : state_(std::make_unique<ColliderState>(*this)) {}

// Defined here because the header only declares ColliderState, and unique_ptr needs the whole type
// to delete it.
Collider::~Collider() = default;

Bounds Collider::bounds() const {
    return physics().simulation().space().bounds(*state_);
}

RigidBody* Collider::body() const {
    const uint64_t version = world().hierarchyVersion();
    // A null result is kept too, so a collider with no body above it does not search again until
    // the hierarchy changes.
    if (bodyAboveAt_ != version) {
        bodyAbove_ = findBodyAbove(object());
        bodyAboveAt_ = version;
    }
    return bodyAbove_;
}

void Collider::describe(Schema& schema) {
    schema.field("trigger", trigger);
    schema.field("friction", friction);
    schema.field("bounce", bounce);
}

void Collider::onEnable() {
    physics().simulation().add(*state_);
}

void Collider::onDisable() {
    physics().simulation().remove(*state_);
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::Box, center, size};
}

void BoxCollider::describe(Schema& schema) {
    schema.field("size", size);
    schema.field("center", center);
    Collider::describe(schema);
}

ColliderShape SphereCollider::shape() const {
    return {ColliderShape::Kind::Sphere, center, Vec3(2 * radius)};
}

void SphereCollider::describe(Schema& schema) {
    schema.field("radius", radius);
    schema.field("center", center);
    Collider::describe(schema);
}

ColliderShape CapsuleCollider::shape() const {
    // The axis stretches one side, and abs lets it point either way: radius 0.5 and height 2 along
    // y give (1, 2, 1). A height under twice the radius leaves a cube, as for a sphere.
    return {ColliderShape::Kind::Capsule, center,
            glm::max(Vec3(2 * radius), glm::abs(axis) * height)};
}

void CapsuleCollider::describe(Schema& schema) {
    schema.field("radius", radius);
    schema.field("height", height);
    schema.field("axis", axis);
    schema.field("center", center);
    Collider::describe(schema);
}

ColliderShape MeshCollider::shape() const {
    const MeshRenderer* renderer = object().find<MeshRenderer>();
    // A mesh set here wins over the renderer's; with neither, the shape's mesh is null.
    return {.kind = convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Triangles,
            .mesh = mesh || !renderer ? mesh : renderer->mesh};
}

void MeshCollider::describe(Schema& schema) {
    schema.field("mesh", mesh);
    schema.field("convex", convex);
    Collider::describe(schema);
}

}  // namespace engine
