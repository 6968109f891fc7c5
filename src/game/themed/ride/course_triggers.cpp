#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/world/layers.h"
#include "game/core/drives_into.h"
#include "game/themed/ride/level_trigger.h"
#include "game/themed/ride/pitch.h"
#include "game/themed/static_variables.h"

// The triggers that lead an attempt from its start to its end.
namespace game::themed {

class StartTrigger : public LevelTrigger {
    void fire() override { manager().GameStart(); }
};
ENGINE_COMPONENT(StartTrigger);

/// Begins or ends a stretch on which the brake cannot stop the bike.
class DontStop : public LevelTrigger {
public:
    bool canNotStop = false;

    void describe(Schema& schema) override { schema.field("canNotStop", canNotStop); }

private:
    void fire() override {
        logDebug("Entered");
        manager()._motorCycle->canNotStop = canNotStop;
    }
};
ENGINE_COMPONENT(DontStop);

/// A check point. Later attempts begin at the object "RespawnPos".
class ReSpawnTrigger : public LevelTrigger {
public:
    std::vector<Ref<Object>> _skulls;
    std::vector<Ref<Object>> particle;
    Ref<Object> _savePoint;  // the notice, a screen picture

    void describe(Schema& schema) override {
        schema.field("_skulls", _skulls);
        schema.field("particle", particle);
        schema.field("_savePoint", _savePoint);
        schema.method("After",
                      [this] { moveTo(*_savePoint, {.y = kParked, .ease = Ease::easeInExpo}); });
    }

    void onStart() override {
        _savePoint->setPosition({0.35f, kParked, 9});
        if (StaticVariables::checkPointCrossed) spend();
        object().setPosition({Vec2(object().position()), manager()._playerPos->position().z});
    }

private:
    static constexpr float kParked = -0.4f;

    void fire() override {
        StaticVariables::checkPointCrossed = true;
        audio().playAtPoint(manager()._checkPointSound, {});
        for (size_t side : {0, 1}) {
            shakeRotation(*_skulls.at(side), {.y = 360, .time = 3});
            particle.at(side)->setActive(true);
        }
        moveTo(*_savePoint, {.y = 0.1f, .onComplete = "After", .onCompleteTarget = object()});
    }
};
ENGINE_COMPONENT(ReSpawnTrigger);

/// On the rider: whatever it touches is his death, and so is a bike stood on its tail or its nose,
/// which would put him on his back or his head.
class BodyTirgger : public LevelTrigger {
public:
    /// His death by something other than a touch. Whichever comes first counts; the rest, in the
    /// same step or later, find him dead.
    void strike() {
        if (!object().get<Collider>().enabled()) return;
        spend();
        fire();
    }

private:
    void onPhysicsStep() override {
        if (std::abs(pitchOf(object())) > kOverturned) strike();
    }

    bool accepts(const Object& entering) const override {
        if (entering.name() == "Coin" || entering.name() == "DontStop") return false;
        logDebug("{}", entering.name());
        return true;
    }
    void fire() override { manager().GameOver(); }
};
ENGINE_COMPONENT(BodyTirgger);

namespace {

/// His death by something other than a touch of his own.
void strikeTheRider() {
    for (BodyTirgger* rider :
         GameManager::_manager->_motorCycle->object().findAllBelow<BodyTirgger>()) {
        rider->strike();
    }
}

}  // namespace

/// Fills a gap in the track, or its far end, up to a metre below its lower rim: its box says where.
/// A wheel that sinks into it has missed the jump, even where the bike would hang on by its front
/// wheel at the far lip, under the throttle or the brake, and climb out later. It goes on the layer
/// `Harmless`, which the wheels meet and the rider does not.
class FallLine : public LevelTrigger {
public:
    float from = 0;  // the gap that it guards, in x, when it is given one
    float to = 0;

    void describe(Schema& schema) override {
        schema.field("from", from);
        schema.field("to", to);
    }
    /// A box with no height below the rim, or one that reaches out of its gap under the near edge,
    /// is its scene's fault: it fells no one.
    void onStart() override {
        const BoxCollider& box = object().get<BoxCollider>();
        const float nearEnd = object().position().x + box.center.x - box.size.x / 2;
        constexpr float kRounding = 0.01f;  // metres
        if (box.size.y > 0 && (to <= from || nearEnd > from - kRounding)) return;
        object().get<Collider>().setEnabled(false);
        throw Fault(
            fmt::format("a fall line {} m high, from x {}, must rise from the floor and lie "
                        "within its gap from x {} to {}",
                        box.size.y, nearEnd, from, to));
    }

private:
    bool accepts(const Object& entering) const override {
        return entering.layer() == layers().number("Motorcycle");
    }
    void fire() override { strikeTheRider(); }
};
ENGINE_COMPONENT(FallLine);

/// On the trigger of a trap that moves, where it is the shape of what the player sees move, such as
/// a swinging blade or a crusher's weight: it is the rider's death when it meets his bike, a wheel
/// or its belly, as it is when it reaches him, where it once passed through the tyre. Not on one
/// that reaches out past a solid, as a gate's does, which would fell him before anything touched.
/// On a solid that moves, such as a lift, it is his death when it comes down on top of the bike,
/// which cannot give way downwards: the deck went on down through the front of the frame, which
/// meets nothing while he rides. One that meets the tyre from the side pushes the bike back, and
/// what lifts the bike, even by a wheel over its edge, carries it.
class Deadly : public Component {
public:
    void onTriggerEnter(const Contact& contact) override { strike(contact); }
    void onCollisionEnter(const Contact& contact) override { strike(contact); }
    void onCollisionStay(const Contact& contact) override { strike(contact); }

private:
    void strike(const Contact& contact) const {
        if (contact.other.layer() != layers().number("Motorcycle") || riderHasCrashed()) return;
        constexpr float kOnTop = -0.7f;  // of the push, upwards: it must be mostly down
        if (glm::length(contact.normal) == 0 || drivesInto(object(), contact, kOnTop)) {
            strikeTheRider();
        }
    }
};
ENGINE_COMPONENT(Deadly);

/// A level has two: the finish, and further on one with `stopBike`.
class EndTrigger : public LevelTrigger {
public:
    bool stopBike = false;
    bool particleAtEnd = false;  // shows the last two effects as well
    Ref<Object> _particle;
    Ref<Object> _endParticle1;
    Ref<Object> _endParticle2;

    void describe(Schema& schema) override {
        schema.field("stopBike", stopBike);
        schema.field("particleAtEnd", particleAtEnd);
        schema.field("_particle", _particle);
        schema.field("_endParticle1", _endParticle1);
        schema.field("_endParticle2", _endParticle2);
        schema.method("After", [this] { After(); });
    }

private:
    void fire() override {
        if (stopBike) return manager().StopBIke();
        manager()._motorCycle->isControllable = false;
        callLater("After", 0.5f);
        manager().EndLevel();
    }

    void After() {
        _particle->setActive(true);
        if (!particleAtEnd) return;
        _endParticle1->setActive(true);
        _endParticle2->setActive(true);
    }
};
ENGINE_COMPONENT(EndTrigger);

}  // namespace game::themed
