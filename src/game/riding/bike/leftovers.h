#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/game.h"

// Bike components that no shipped template carries.
namespace game {

/// Shows a wheel model where its wheel collider stands.
class wheelalignment : public Component {
public:
    static inline bool isair = false;  // of the wheel updated last

    Ref<WheelCollider> corresponding;
    float rotationvalue = 0;  // degrees rolled

    void describe(Schema& schema) override { schema.field("corresponding", corresponding); }
    void onFrame() override;
};

/// Turns its object by so many degrees a frame.
class tireRevolve : public Component {
public:
    float _x = 0;
    float _y = 0;
    float _z = 0;

    void describe(Schema& schema) override;
    void onFrame() override { object().rotate({_x, _y, _z}); }
};

/// A keyboard bike that never reads its keys: it only sets up its wheels.
class Bike_Control : public Component {
public:
    Ref<RigidBody> _Body;
    Ref<RigidBody> _FrontWheel;
    Ref<RigidBody> _RearWheel;
    float _Speed = 160;
    int _FrontTireSpeed = 0;

    void describe(Schema& schema) override;
    void onStart() override;
    Routine delayToBrake();

private:
    bool mbrake = false;
};

}  // namespace game
