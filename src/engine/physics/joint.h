#pragma once

#include <array>

#include "engine/physics/rigid_body.h"

namespace engine {

class JointState;

/// How far a joint gives along or about one axis, counted from the pose in which the joint first
/// ran: metres for a slide, degrees for a turn. Left as it is, the axis is locked.
struct Freedom {
    Vec2 limits{};  // least and most
    bool free = false;
    float spring = 0;  // N/m, or N m/rad
    float damper = 0;  // N s/m, or N m s/rad
    float target = 0;  // where the spring is slack

    void describe(Schema& schema);
};

/// The axes of a joint in its object's space, and what each allows.
struct JointLayout {
    Quat axes = kNoRotation;
    std::array<Freedom, 3> slide;
    std::array<Freedom, 3> turn;
};

/// Ties the rigid body of its object to another, or to the world. The two do not collide. The
/// fields are read when it first runs; destroy or disable it to let go.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;  // none: the world
    Vec3 anchor{};                 // in the object's space

    Joint();
    ~Joint() override;

    virtual JointLayout layout() const = 0;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<JointState> state_;
};

/// Turns about one axis.
class HingeJoint : public Joint {
public:
    Vec3 axis = kForward;
    std::optional<Vec2> limits;  // degrees; none: all the way round
    float spring = 0;            // N m/rad, back to the first pose
    float damper = 0;

    JointLayout layout() const override;
    void describe(Schema& schema) override;
};

/// Slides along and turns about any of three axes, which stay fixed to the connected body. A sprung
/// wheel is `{slideY: {limits: [-0.1, 0.2], spring: 6000, damper: 400}, turnZ: {free: true}}`.
/// The turn about y must stay well within 90 degrees.
class ConfigurableJoint : public Joint {
public:
    JointLayout motion;

    JointLayout layout() const override { return motion; }
    void describe(Schema& schema) override;
};

}  // namespace engine
