#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/ride_state.h"
#include "game/track/piece.h"

namespace game {

/// A plank that drops, with a blast, when the rear wheel leaves it. It is back 6.4 s later.
class Bridge : public Component {
public:
    Ref<Object> effect;  // marks where the blast shows
    Template Blast;

    void describe(Schema& schema) override {
        schema.field("effect", effect);
        schema.field("Blast", Blast);
    }
    void onStart() override {
        start_ = Pose::of(object());
        effectpos = effect->position();
        effect->setActive(false);
    }
    void onCollisionExit(const Contact& contact) override {
        if (!isRearWheel(contact)) return;
        showEffect(Blast, {effectpos, kNoRotation}, 1.25f);
        startRoutine(fall());
    }

private:
    Routine fall() {
        co_await seconds(0.1f);
        release(object());
        co_await seconds(6.3f);
        start_.applyTo(object());
        auto& body = object().get<RigidBody>();
        body.kinematic = true;
        body.useGravity = false;
    }

    Pose start_;
    Vec3 effectpos{};
};
ENGINE_COMPONENT(Bridge);

/// Lets whatever is tagged "Bridge" fall for good once it has left it.
class Collisioncheck : public Component {
public:
    void onCollisionExit(const Contact& contact) override {
        if (contact.other.tag() == "Bridge") release(contact.other);
    }
};
ENGINE_COMPONENT(Collisioncheck);

/// Gives way under any touch.
class FallingBricks : public Component {
public:
    float moveDis = 0;             // metres that it sinks, quickly at first, over 20 s
    bool rigidBodyEffect = false;  // instead, fall freely 1.5 s after the touch

    void describe(Schema& schema) override {
        schema.field("moveDis", moveDis);
        schema.field("rigidBodyEffect", rigidBodyEffect);
        schema.method("FallRigidBody", [this] {
            if (!object().find<RigidBody>()) object().add<RigidBody>();
        });
    }
    void onStart() override { y = object().position().y; }
    void onCollisionEnter(const Contact& /*contact*/) override {
        if (rigidBodyEffect) {
            callLater("FallRigidBody", 1.5f);
        } else {
            moveTo(object(), {.y = y - moveDis, .time = 20, .delay = 0.75f});
        }
    }

private:
    float y = 0;
};
ENGINE_COMPONENT(FallingBricks);

/// Widens the main camera's view to 90 degrees, and the next one entered narrows it to 60 again.
/// All of them in a scene share the turn, which starts afresh with the scene: left over from a
/// replay between two of them, it would swap wide and narrow for the rest of the run.
class FallingBricksTrigger : public Component {
public:
    void onCreate() override { enter = effect = false; }
    void onTriggerEnter(const Contact& /*contact*/) override {
        logDebug("Entered");
        enter = !enter;
        effect = true;
        spendTrigger(object());
    }
    void onFrame() override {
        if (!effect) return;
        float& fieldOfView = mainCamera().fieldOfView;
        fieldOfView = blend(fieldOfView, enter ? 90.0f : 60.0f, frameTime());
    }

private:
    static inline bool enter = false;
    static inline bool effect = false;
};
ENGINE_COMPONENT(FallingBricksTrigger);

/// Breaks with a burst on the rider or his bike, whichever it meets first, instead of passing
/// through: on his crash box, which throws him off; on a wheel or the frame, which throws him off
/// as well, where it once fell on through the tyre; once he has fallen, on a limb or the wreck.
class Shatter : public Component {
public:
    Template effect;

    void describe(Schema& schema) override { schema.field("effect", effect); }
    void onTriggerEnter(const Contact& contact) override {
        const bool onBike = isBike(contact);
        if (!(isRider(contact) || onBike) || std::exchange(broken_, true)) return;
        showEffect(effect, {contact.other.position(), kNoRotation}, 1);
        if (onBike) {
            throwOff(object());
        } else {
            strike(*this, contact);
        }
        // Once the contacts of this step have been told, so that the crash box hears of it too.
        startRoutine(after(0, [this] { object().setActive(false); }));
    }

private:
    bool broken_ = false;
};
ENGINE_COMPONENT(Shatter);

/// Gives floating bodies their weight, one after another, when anything enters its trigger.
class FallingRigidBodies : public Component {
public:
    std::vector<Ref<Object>> _rigidBodies;

    void describe(Schema& schema) override { schema.field("_rigidBodies", _rigidBodies); }
    void onTriggerEnter(const Contact& /*contact*/) override {
        spendTrigger(object());
        startRoutine(dropInTurn());
    }

private:
    Routine dropInTurn() {
        for (const Ref<Object>& piece : _rigidBodies) {
            auto& body = piece->get<RigidBody>();
            body.useGravity = true;
            body.wake();
            co_await seconds(0.1f);
        }
    }
};
ENGINE_COMPONENT(FallingRigidBodies);

}  // namespace game
