#pragma once

#include "engine/render/particles.h"
#include "game/core/game.h"

namespace game {

/// What a wheel runs over: boosters and dynamite. Each one on a bike adds its own push.
class tireCamSwitch : public Component {
public:
    static inline bool changeCamAngle = false;
    static inline bool boosterEnable = false;
    static inline bool bombblasted = false;
    /// The last object named "savePoint" that was touched.
    static inline bool savedPoint = false;
    static inline Vec3 bikeposNew{};

    Ref<Particles> firee;  // the booster's flame

    void describe(Schema& schema) override { schema.field("firee", firee); }
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    static inline Ref<Object> objex;  // the scene's one explosion

    static void detonate(const Vec3& position);
    static Routine delayToBooster();
    static Routine bombblasted_a();

    Ref<Object> obj;  // the bike's body
};

}  // namespace game
