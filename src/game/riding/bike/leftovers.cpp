/*
 * Holds timed releases of a bike's control flags, a wheel model that follows its collider, and the
 * setup of a bike's wheels and collision layer. Both brake delays share one routine and differ in
 * the bodies and the flag they hand it.
 */
#include "game/riding/bike/leftovers.h"

#include "engine/world/layers.h"
#include "game/riding/bike/motorcycle_controller.h"

namespace game {
namespace {

// The flag is written through a plain pointer half a second later, so the component that owns it
// must still exist then.
Routine releaseBrakeLater(Ref<RigidBody> body, Ref<RigidBody> frontWheel, bool* brake) {
    co_await seconds(0.5f);
    frontWheel->kinematic = false;
    *brake = false;
    // Only the x speed is kept, less 0.2: 5 m/s becomes 4.8, while y and z are set to zero.
    if (body->velocity().x > 0) body->setVelocity({body->velocity().x - 0.2f, 0, 0});
}

}  // namespace

ENGINE_COMPONENT(wheelalignment);
ENGINE_COMPONENT(tireRevolve);
ENGINE_COMPONENT(Bike_Control);

Routine Motorcycle_Controller::makeDelay() {
    co_await seconds(0.4f);
    isrealsed = true;
}

Routine Motorcycle_Controller::delayToBrake() {
    return releaseBrakeLater(body, frontWheel, &brake);
}

void wheelalignment::onFrame() {
    const WheelCollider& wheel = *corresponding;
    const Object& mount = wheel.object();
    const std::optional<RayHit> ishit = wheel.groundHit();
    // On the ground the centre sits one radius above the contact point; in the air the wheel hangs
    // at the suspension's full length.
    object().setPosition(ishit
                             ? ishit->point + mount.up() * wheel.radius
                             : mount.toWorld(wheel.center) - mount.up() * wheel.suspensionDistance);
    // One turn a minute is 6 degrees a second, so 60 rpm adds 360 degrees each second.
    rotationvalue += wheel.rpm() * 6 * frameTime();
    // The rotation is rebuilt from the mount and the total roll each frame, so steering does not
    // add up over time.
    object().setRotation(mount.rotation() * fromEuler({0, wheel.steerAngle - 90, -rotationvalue}));
    isair = !ishit;
}

void tireRevolve::describe(Schema& schema) {
    schema.field("_x", _x);
    schema.field("_y", _y);
    schema.field("_z", _z);
}

void Bike_Control::describe(Schema& schema) {
    schema.field("_Body", _Body);
    schema.field("_FrontWheel", _FrontWheel);
    schema.field("_RearWheel", _RearWheel);
    schema.field("_Speed", _Speed);
    schema.field("_FrontTireSpeed", _FrontTireSpeed);
}

void Bike_Control::onStart() {
    const int layer = layers().number("Motorcycle");
    // Colliders on this layer pass through one another, so parts of a bike that share it do not
    // collide.
    layers().setMeet(layer, layer, false);
    _FrontWheel->maxAngularVelocity = float(_FrontTireSpeed);
    _RearWheel->maxAngularVelocity = _Speed;
}

Routine Bike_Control::delayToBrake() {
    return releaseBrakeLater(_Body, _FrontWheel, &mbrake);
}

}  // namespace game
