#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "engine/world/find.h"
#include "game/core/drives_into.h"
#include "game/core/ride_state.h"
#include "game/track/loopmove.h"
#include "game/track/piece.h"
#include "game/track/spinners.h"
#include "game/widgets/tweened_movers.h"

namespace game {

/// Tips under the rear wheel, and snaps back 10 s after the wheel has left it, once no wheel is on
/// it.
class Rotatethistrack : public Component {
public:
    Axis axisname = Axis::z;
    float rotationvalue = 0;  // the angle to tip to
    float tweentime = 0;

    void describe(Schema& schema) override {
        schema.field("axisname", axisname);
        schema.field("rotationvalue", rotationvalue);
        schema.field("tweentime", tweentime);
    }
    void onStart() override {
        if (!pieces().empty()) startrot = pieces().back()->rotation();
    }

    void onCollisionEnter(const Contact& contact) override {
        if (!isRearWheel(contact)) return;
        ++entries_;
        const Tween timing{.time = tweentime, .ease = Ease::easeInOutQuad};
        for (Object* piece : pieces()) rotateTo(*piece, timing.along(axisname, rotationvalue));
    }

    void onCollisionExit(const Contact& contact) override {
        if (isRearWheel(contact)) startRoutine(goBack(entries_));
    }

private:
    virtual std::vector<Object*> pieces() const { return {&object()}; }

    /// 10 s after the rear wheel left, unless it came back meanwhile; and not from under a bike
    /// that has stopped on the pieces, whose petals would stand up and let it fall through, or
    /// whose plank would spring up and throw it.
    Routine goBack(int entries) {
        co_await seconds(10);
        while (entries == entries_ && isRidden()) co_await seconds(0.5f);
        if (entries != entries_) co_return;  // the latest leave counts
        for (Object* piece : pieces()) piece->setRotation(startrot);
    }

    /// A wheel on or against a piece, or within the box about it, which for a tipped piece
    /// reaches over what lies beside it: that only makes it wait a little longer.
    bool isRidden() const {
        constexpr float kNear = 0.05f;  // m
        for (const char* tag : {"Frontwheel", "Rearwheel"}) {
            for (const Object* wheel : allTagged(tag)) {
                const Collider* rim = wheel->find<Collider>();
                if (!rim) continue;
                const Bounds near = rim->bounds();
                for (const Object* piece : pieces()) {
                    for (const Collider* solid : piece->findAllBelow<Collider>()) {
                        const Bounds box = solid->bounds();
                        if (glm::all(glm::lessThan(near.min - kNear, box.max)) &&
                            glm::all(glm::lessThan(box.min, near.max + kNear))) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    Quat startrot = kNoRotation;
    int entries_ = 0;  // of the rear wheel
};
ENGINE_COMPONENT(Rotatethistrack);

/// The same for every child of `parent`. All snap back to the last child's first rotation.
class Rotatetrack : public Rotatethistrack {
public:
    Ref<Object> parent;

    void describe(Schema& schema) override {
        schema.field("parent", parent);
        Rotatethistrack::describe(schema);
    }

private:
    std::vector<Object*> pieces() const override { return parent->children(); }
};
ENGINE_COMPONENT(Rotatetrack);

/// Turns another object, once, when anything enters its trigger.
class TriggerToRotate : public Component {
public:
    Ref<Object> _targetObj;
    float rotVal = 0;
    float moveTime = 0;
    bool xDir = false;
    bool yDir = false;
    bool zDir = false;

    void describe(Schema& schema) override {
        schema.field("_targetObj", _targetObj);
        schema.field("rotVal", rotVal);
        schema.field("moveTime", moveTime);
        schema.field("xDir", xDir);
        schema.field("yDir", yDir);
        schema.field("zDir", zDir);
    }
    void onTriggerEnter(const Contact& /*contact*/) override {
        spendTrigger(object());
        if (xDir) rotateTo(*_targetObj, {.x = rotVal, .time = moveTime});
        if (yDir) rotateTo(*_targetObj, {.y = rotVal, .time = moveTime});
        if (zDir) rotateTo(*_targetObj, {.z = rotVal, .time = moveTime});
    }
};
ENGINE_COMPONENT(TriggerToRotate);

/// Moves another object when touched. 5 s later its own object, not the other, is put back.
class Attachtrigger : public Component {
public:
    Ref<Object> nextobject;
    Axis axisname = Axis::y;
    float position = 0;  // the coordinate in the world to move to
    float tweentime = 0;

    void describe(Schema& schema) override {
        schema.field("nextobject", nextobject);
        schema.field("axisname", axisname);
        schema.field("position", position);
        schema.field("tweentime", tweentime);
    }
    void onStart() override { startpos = object().position(); }
    void onCollisionEnter(const Contact& /*contact*/) override { fire(); }
    void onTriggerEnter(const Contact& contact) override {
        if (isFrontWheel(contact)) fire();
    }

private:
    void fire() {
        const Tween timing{.time = tweentime, .ease = Ease::easeInOutQuad};
        moveTo(*nextobject, timing.along(axisname, position));
        startRoutine(after(5, [this] { object().setPosition(startpos); }));
    }

    Vec3 startpos{};
};
ENGINE_COMPONENT(Attachtrigger);

/// Stops where it meets the rider, or his bike once he has fallen: a girder that came down on him
/// would go on down through his bike, a press through his helmet, a blade or a hammer through his
/// body, and a kinematic body that goes on into a wreck flings it tens of metres, or carts shove it
/// off the track. A fall ends the ride, so it need not go on afterwards. Without `whileRiding` it
/// stops only once he has fallen, and leaves its blow to his crash box, as a press or a turbine
/// does.
class HaltOnRider : public Component {
public:
    bool whileRiding = true;

    void describe(Schema& schema) override { schema.field("whileRiding", whileRiding); }
    void onCollisionEnter(const Contact& contact) override { halt(contact, true); }
    void onTriggerEnter(const Contact& contact) override { halt(contact, true); }
    // The wreck may have lain against it since before the fall.
    void onCollisionStay(const Contact& contact) override { halt(contact, false); }

private:
    void halt(const Contact& contact, bool isFirst) {
        const bool struck = Motorcycle_ControllerState::struck;
        if (!(isRider(contact) || (struck && isBike(contact)))) return;
        if (!struck && (!whileRiding || !isFirst)) return;
        if (isRider(contact) && whileRiding && isFirst) strike(*this, contact);
        // What moves is the body that this collider belongs to, such as a blade's rotor.
        Object* mover = &object();
        while (!mover->find<RigidBody>() && mover->parent()) mover = mover->parent();
        stopTweens(*mover);
        if (auto* spinner = mover->find<Rotate>()) spinner->setEnabled(false);
        if (auto* spinner = mover->find<RotatingObjects>()) spinner->setEnabled(false);
        if (auto* path = mover->find<Loopmove>()) path->setEnabled(false);
        // Its body has already gone the tick's travel that met him.
        if (auto* body = mover->find<RigidBody>()) body->halt();
    }
};
ENGINE_COMPONENT(HaltOnRider);

/// Throws the rider off when it runs into his bike, a wheel or the frame: a bike can give way
/// neither to a push down into the track nor to one out of its plane, so a press came down through
/// the tyre, and a blade or the carts ran through a wheel, and nothing happened. What lifts the
/// bike carries it, and standing still it is track like any other, such as a girder that has come
/// to bridge a gap.
class KnocksOff : public Component {
public:
    void onCollisionEnter(const Contact& contact) override { knock(contact); }
    void onCollisionStay(const Contact& contact) override { knock(contact); }
    void onTriggerEnter(const Contact& contact) override { knock(contact); }

private:
    void knock(const Contact& contact) const {
        if (Motorcycle_ControllerState::struck || !isBike(contact)) return;
        if (drivesInto(object(), contact)) throwOff(object());
    }
};
ENGINE_COMPONENT(KnocksOff);

}  // namespace game
