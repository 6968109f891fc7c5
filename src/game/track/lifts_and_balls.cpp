#include "engine/physics/rigid_body.h"
#include "game/track/loopmove.h"
#include "game/track/piece.h"

namespace game {

/// On a lift's deck: the bike's first touch starts the Loopmove of the parent, once in a scene.
class enabellift : public Component {
public:
    void onCollisionEnter(const Contact& contact) override {
        if (!isBike(contact) || isactivate) return;
        isactivate = true;
        parentOf(object()).get<Loopmove>().setEnabled(true);
    }
    void onCollisionStay(const Contact& contact) override { isactivate |= isBike(contact); }

private:
    bool isactivate = false;
};
ENGINE_COMPONENT(enabellift);

/// On a lift's deck: puts the parent back 10 s after any part of the bike has left it.
class Disablelift : public Component {
public:
    void onStart() override { startpos = parentOf(object()).position(); }
    void onCollisionExit(const Contact& contact) override {
        if (!isBike(contact)) return;
        startRoutine(after(10, [this] { parentOf(object()).setPosition(startpos); }));
    }

private:
    Vec3 startpos{};
};
ENGINE_COMPONENT(Disablelift);

/// A plate that sets a ball going, and puts it back 20 s after it was left.
class Activateball : public Component {
public:
    Ref<Object> Ball;
    float speed = 0;          // newtons towards the camera, for one physics step
    bool isloopmove = false;  // start the ball's Loopmove instead of pushing it

    void describe(Schema& schema) override {
        schema.field("Ball", Ball);
        schema.field("speed", speed);
        schema.field("isloopmove", isloopmove);
    }
    void onStart() override { startpos = Ball->position(); }

    void onCollisionEnter(const Contact& contact) override {
        if (isloopmove) {
            Ball->get<Loopmove>().setEnabled(true);
        } else if (isBike(contact)) {
            auto& body = Ball->get<RigidBody>();
            body.kinematic = false;
            body.addForce(-kForward * speed);
        }
    }

    void onCollisionExit(const Contact& /*contact*/) override {
        startRoutine(after(20, [this] {
            Ball->setPosition(startpos);
            Ball->get<RigidBody>().kinematic = true;
        }));
    }

private:
    Vec3 startpos{};
};
ENGINE_COMPONENT(Activateball);

/// A ball that drops at the bike's touch and stays where it meets "Ballbase".
class Ballbridge : public Component {
public:
    void onCollisionEnter(const Contact& contact) override {
        if (isBike(contact)) object().get<RigidBody>().kinematic = false;
        if (contact.other.name() == "Ballbase") object().get<RigidBody>().kinematic = true;
    }
};
ENGINE_COMPONENT(Ballbridge);

/// Puts its object back as it started when it enters a trigger named "Reset".
class Resetpos : public Component {
public:
    void onStart() override { start_ = Pose::of(object()); }
    void onTriggerEnter(const Contact& contact) override {
        if (contact.other.name() == "Reset") start_.applyTo(object());
    }

private:
    Pose start_;
};
ENGINE_COMPONENT(Resetpos);

/// Drops its object from the start position again every 5 s.
class createcubes : public Component {
public:
    void describe(Schema& schema) override {
        schema.method("create", [this] {
            object().setPosition(startpos);
            object().get<RigidBody>().setVelocity({});
        });
    }
    void onStart() override {
        startpos = object().position();
        callRepeatedly("create", 1, 5);
    }

private:
    Vec3 startpos{};
};
ENGINE_COMPONENT(createcubes);

}  // namespace game
