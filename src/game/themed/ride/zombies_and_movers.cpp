#include "engine/audio/audio.h"
#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/themed/ride/level_trigger.h"
#include "game/themed/static_variables.h"

namespace game::themed {

/// A zombie, which the bike shoots as it comes near.
class ZombieeTrigger : public LevelTrigger {
public:
    Template _particle;           // appears 1.5 m below the zombie
    Ref<Object> _zombiee;         // what the bullet flies to
    Ref<Object> ZombieeRenderer;  // shows it, unless `_zombiee` does
    std::vector<TexturePtr> _textures;

    void describe(Schema& schema) override {
        schema.field("_particle", _particle);
        schema.field("_zombiee", _zombiee);
        schema.field("ZombieeRenderer", ZombieeRenderer);
        schema.field("_textures", _textures);
    }

    void onStart() override {
        const int skin = world().random().whole(0, int(_textures.size()));
        renderer().material().texture = _textures.at(size_t(skin));
    }

    /// Its own trigger and a mover's may both ask; it dies once.
    void Shoot() {
        if (std::exchange(shot_, true)) return;
        const Vec3 chest = _zombiee->position();
        audio().playAtPoint(manager()._shootSound, {});
        instantiate(_particle, {chest - kUp * 1.5f, kNoRotation});
        renderer().setEnabled(false);
        _zombiee->setActive(false);
        const Vec3 muzzle = manager()._motorCycle->frontWheel->position();
        moveTo(instantiate(GameManager::_bullet, {muzzle, kNoRotation}),
               Tween{.time = 0.4f}.to(chest));
        spend();
        ++StaticVariables::zombieCount;
    }

private:
    void fire() override { Shoot(); }
    MeshRenderer& renderer() const {
        MeshRenderer* own = _zombiee->find<MeshRenderer>();
        return own ? *own : ZombieeRenderer->get<MeshRenderer>();
    }

    bool shot_ = false;
};
ENGINE_COMPONENT(ZombieeTrigger);

/// Shifts an object as the bike passes, and shoots the zombie that is its first child, if any.
class TriggerToMove : public LevelTrigger {
public:
    Ref<Object> _targetObj;
    float moveDis = 0;
    float moveTime = 0;  // seconds; most of the way is covered in the first third
    float delay = 0;
    bool xDir = false;  // otherwise along y
    bool move = false;  // also shifts it along y at the start

    void describe(Schema& schema) override {
        schema.field("_targetObj", _targetObj);
        schema.field("moveDis", moveDis);
        schema.field("moveTime", moveTime);
        schema.field("delay", delay);
        schema.field("xDir", xDir);
        schema.field("move", move);
    }

    void onStart() override {
        if (move) Check();
        if (!object().children().empty()) {
            _zombiee = object().children().front()->find<ZombieeTrigger>();
        }
    }

private:
    void Check() {
        move = false;
        shift(Axis::y, 0);
    }
    bool accepts(const Object& /*entering*/) const override { return riderLives(); }
    void fire() override {
        shift(xDir ? Axis::x : Axis::y, delay);
        if (_zombiee) _zombiee->Shoot();
    }
    void shift(Axis axis, float after) const {
        const float end = _targetObj->position()[int(axis)] + moveDis;
        moveTo(*_targetObj, Tween{.time = moveTime, .delay = after}.along(axis, end));
    }

    Ref<ZombieeTrigger> _zombiee;
};
ENGINE_COMPONENT(TriggerToMove);

}  // namespace game::themed
