#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/track/piece.h"

namespace game {

/// Blows an object to pieces 1 s after the front wheel enters its trigger. Space is a test key.
class enablerigids : public Component {
public:
    Ref<Object> blastobj;  // its children are the pieces
    Template blasteffect;

    void describe(Schema& schema) override {
        schema.field("blastobj", blastobj);
        schema.field("blasteffect", blasteffect);
    }
    void onTriggerEnter(const Contact& contact) override {
        if (isFrontWheel(contact)) startRoutine(blast());
    }
    void onFrame() override {
        if (input().keyPressed(Key::Space)) startRoutine(blast());
    }

private:
    Routine blast() {
        co_await seconds(1);
        for (Object* piece : blastobj->children()) throwUp(*piece);
    }

    void throwUp(Object& piece) const {
        showEffect(blasteffect, Placement::at(piece), 1);
        if (!piece.find<RigidBody>()) piece.add<RigidBody>().mass = 0.1f;
        piece.get<Collider>().setEnabled(true);
        piece.get<RigidBody>().addExplosionForce(50, {0, 0, -1}, 1000, 10000);
    }
};
ENGINE_COMPONENT(enablerigids);

/// A jump pad: pushes the body that last touched it upwards for 3 s. Right Control is a test key
/// that throws the pad itself.
class Bikejump : public Component {
public:
    void onCollisionEnter(const Contact& contact) override {
        logDebug("force");
        obj = contact.otherBody;
        isjump = true;
        startRoutine(after(3, [this] { isjump = false; }));
    }
    void onFrame() override {
        // No physics step would use the pushes of a pause, so they would pile up into one.
        if (frameTime() == 0) return;
        if (isjump) obj->get<RigidBody>().addForce(kUp * 2000.0f);
        if (input().keyPressed(Key::RightControl)) {
            object().get<RigidBody>().addForce(kUp * 10000.0f);
        }
    }

private:
    Ref<Object> obj;
    bool isjump = false;
};
ENGINE_COMPONENT(Bikejump);

/// Switches two effect objects on, once, when anything enters its trigger.
class PLayParticle : public Component {
public:
    std::vector<Ref<Object>> _particle;

    void describe(Schema& schema) override { schema.field("_particle", _particle); }
    void onTriggerEnter(const Contact& /*contact*/) override {
        _particle.at(0)->setActive(true);
        _particle.at(1)->setActive(true);
        spendTrigger(object());
    }
};
ENGINE_COMPONENT(PLayParticle);

/// Shows an effect at each of its children after every collision.
class Particlecreator : public Component {
public:
    Template effect;
    float Timet = 0;        // seconds after the collision
    float Destroytime = 0;  // seconds that each copy lasts

    void describe(Schema& schema) override {
        schema.field("effect", effect);
        schema.field("Timet", Timet);
        schema.field("Destroytime", Destroytime);
    }
    void onCollisionEnter(const Contact& /*contact*/) override {
        startRoutine(after(Timet, [this] {
            for (const Object* marker : object().children()) {
                showEffect(effect, Placement::at(*marker), Destroytime);
            }
        }));
    }
};
ENGINE_COMPONENT(Particlecreator);

}  // namespace game
