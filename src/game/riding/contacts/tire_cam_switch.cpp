/*
 * Turns a wheel's contacts into flags, and the flags into pushes on the bike. The flags are
 * static, so a touch by one wheel makes every component of this type push. Booster pushes come in
 * the physics step and blast pushes in the frame, until a routine lowers the flag after a second.
 */
#include "game/riding/contacts/tire_cam_switch.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/physics/rigid_body.h"
#include "game/core/ride_state.h"

namespace game {
namespace {

void playEffect(Particles& effect) {
    // Callers may ask again in each step while a boost lasts; without this check the effect and
    // its sound would keep starting over.
    if (effect.isPlaying()) return;
    effect.play();
    if (auto* sound = effect.object().find<SoundSource>()) sound->play();
}

}  // namespace

ENGINE_COMPONENT(tireCamSwitch);

void tireCamSwitch::onStart() {
    boosterEnable = bombblasted = false;  // the last ride may have been left within their second
    obj = named("body");
    // The explosion is shared, so the first wheel to start creates it and the others find it set.
    if (!objex) objex = instantiate("Explosion");
}

void tireCamSwitch::onPhysicsStep() {
    if (!boosterEnable) return;
    startRoutine(delayToBooster());
    // Each component adds this force, so two of them push with 3000 along x.
    obj->get<RigidBody>().addForce({1500, 0, 0});
    if (!firee) return;
    // The flame follows the wheel, 0.3 behind it in x and 0.2 further along z.
    firee->object().setPosition(object().position() - Vec3(0.3f, 0, -0.2f));
    playEffect(*firee);
}

void tireCamSwitch::onFrame() {
    if (!bombblasted) return;
    startRoutine(bombblasted_a());
    if (timeScale() == 0) return;  // pushes would pile up for the first step after the pause
    if (RigidBody* body = obj ? obj->find<RigidBody>() : nullptr) body->addForce({-200, 400, 0});
    named<RigidBody>("front wheel").addForce({-30, 50, 0});
    named<RigidBody>("rear wheel").addForce({-10, 10, 0});
}

void tireCamSwitch::onTriggerEnter(const Contact& contact) {
    const Object& touched = contact.other;
    if (touched.name() == "camTrigger") changeCamAngle = true;
    if (touched.name() == "Booster") {
        boosterEnable = true;
        // The angle goes only to the log; the push is the same for every booster.
        const float boostValue = touched.angles().z;
        logDebug("booster at {} degrees", boostValue);
    }
    if (touched.name() == "Dynamite") detonate(touched.position());
    if (touched.name() == "savePoint") {
        savedPoint = true;
        bikeposNew = touched.position();
    }
}

void tireCamSwitch::detonate(const Vec3& position) {
    objex->setPosition(position);
    Motorcycle_ControllerState::struck = true;
    bombblasted = true;
    playEffect(objex->get<Particles>());
    Object* frontFork = findNamed("front fork");
    Object* rearfork = findNamed("rear fork");
    // The forks are hidden together or not at all, while the blast above happens in either case.
    if (!frontFork || !rearfork || !findNamed("polySurface1")) return;
    frontFork->setActive(false);
    rearfork->setActive(false);
}

Routine tireCamSwitch::delayToBooster() {
    co_await seconds(1);
    boosterEnable = false;
}

Routine tireCamSwitch::bombblasted_a() {
    co_await seconds(1);
    bombblasted = false;
}

}  // namespace game
