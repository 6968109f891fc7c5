#pragma once

#include "game/riding/bike/limb.h"
#include "game/riding/bike/motorcycle_controller.h"

namespace game {

/// The rider's body, on his hips. While he rides, only the hips have weight, sprung on the bike,
/// and the bones are posed. Once a hand has lost its hinge to the bike, the bodies, colliders and
/// joints of the bones are switched on and he is a rag doll.
class Rider : public Component {
public:
    /// How he holds himself, against the pose in which he was modelled.
    struct Stance {
        Vec3 shift{};     // of the pelvis, metres
        float pitch = 0;  // of the trunk, degrees; positive sits up

        void describe(Schema& schema);
    };

    Ref<Motorcycle_Controller> bike;
    Ref<Object> pelvis;
    Ref<Object> head;
    Stance coasting, driving, braking, leaningBack, leaningForward;

    void describe(Schema& schema) override;
    void onCreate() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

private:
    const Stance& wantedStance() const;
    void pullHeadOut();
    void goLimp();

    std::vector<Limb*> limbs_;
    Vec3 pelvisPosition_{};
    Quat pelvisRotation_ = kNoRotation;
    Quat headRotation_ = kNoRotation;  // in the hips' space
    Stance stance_;
};

}  // namespace game
