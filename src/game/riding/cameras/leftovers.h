#pragma once

#include "game/core/game.h"

// Cameras that no shipped scene carries.
namespace game {

/// Is drawn both to a fixed spot, which depends on whether the wheels are in the air, and to a
/// place beside the player.
class camera : public Component {
public:
    Ref<Object> player;
    Vec3 relCameraPos{};
    float smooth = 3;  // 1/s

    void describe(Schema& schema) override;
    void onPhysicsStep() override;
    void onInterface() override;
};

/// Chases "Player1", which it drags along behind the player. P and O turn the view.
class camfollow : public Component {
public:
    static inline float angle = 180;
    static inline float height = 3;
    static inline float distance = 6;

    float heightDamping = 2;
    float rotationDamping = 3;

    void describe(Schema& schema) override;
    void onStart() override { Player1 = named("Player1"); }
    void onFrame() override;

private:
    Ref<Object> Player1;
};

/// Keeps level with its target along the track.
class CameraFollow : public Component {
public:
    Ref<Object> _Target;

    void describe(Schema& schema) override { schema.field("_Target", _Target); }
    void onFrame() override { object().setX(_Target->position().x - 0.5f); }
};

}  // namespace game
