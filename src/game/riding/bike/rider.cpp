#include "game/riding/bike/rider.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/riding/contacts/tire_cam_switch.h"

namespace game {
namespace {

constexpr float kStanceRate = 9;      // 1/s
constexpr float kToppleSpin = -1.5f;  // rad/s
constexpr Vec3 kFling{9, 3, 8};       // m/s for each metre beside the hips

/// The blast pushes only the bike, and would leave him sitting on the wreck as it slides away.
void throwClear(RigidBody& hips) {
    hips.setVelocity(hips.velocity() * 0.25f + kUp * 6.0f);
    hips.setAngularVelocity({0, 0, -7});
}

/// Lets a bone go on as the hips were moving. Left and right are flung apart and twisted against
/// each other, or they would fall in step like a diver's.
void release(RigidBody& bone, const RigidBody& hips) {
    const Vec3 place = bone.object().position();
    const float aside = place.z - hips.object().position().z;
    bone.setEnabled(true);
    bone.setVelocity(hips.velocityAt(place) + kFling * aside);
    bone.setAngularVelocity(hips.angularVelocity());
}

/// On the two balls that it rides on, the bike would neither fall over nor lie flat.
void topple(const Motorcycle_Controller& bike) {
    for (const Ref<RigidBody>& wheel : {bike.frontWheel, bike.rearWheel}) {
        wheel->object().get<SphereCollider>().setEnabled(false);
        wheel->object().get<MeshCollider>().setEnabled(true);
    }
    RigidBody& frame = *bike.body;
    frame.setAngularVelocity(frame.angularVelocity() + frame.object().right() * kToppleSpin);
}

}  // namespace

ENGINE_COMPONENT(Rider);

void Rider::Stance::describe(Schema& schema) {
    schema.field("shift", shift);
    schema.field("pitch", pitch);
}

void Rider::describe(Schema& schema) {
    schema.field("bike", bike);
    schema.field("pelvis", pelvis);
    schema.field("head", head);
    schema.field("coasting", coasting);
    schema.field("driving", driving);
    schema.field("braking", braking);
    schema.field("leaningBack", leaningBack);
    schema.field("leaningForward", leaningForward);
}

void Rider::onCreate() {
    limbs_ = object().findAllBelow<Limb>();
    pelvisPosition_ = pelvis->localPosition();
    pelvisRotation_ = pelvis->localRotation();
    headRotation_ = glm::conjugate(object().rotation()) * head->rotation();
    stance_ = coasting;
}

void Rider::onPhysicsStep() {
    if (!bike->leftHand->find<HingeJoint>()) goLimp();
}

void Rider::onLateFrame() {
    const Stance& wanted = wantedStance();
    stance_.shift = blend(stance_.shift, wanted.shift, kStanceRate * frameTime());
    stance_.pitch = blend(stance_.pitch, wanted.pitch, kStanceRate * frameTime());
    pelvis->setLocalPosition(pelvisPosition_ + stance_.shift);
    pelvis->setLocalRotation(turnAbout(kForward, stance_.pitch) * pelvisRotation_);
    head->setRotation(object().rotation() * headRotation_);  // eyes on the track
    for (Limb* limb : limbs_) limb->holdOn();
}

const Rider::Stance& Rider::wantedStance() const {
    if (!Motorcycle_Controller::isControllable) return coasting;
    if (bike->left) return leaningBack;
    if (bike->right) return leaningForward;
    if (bike->brake) return braking;
    return bike->accelerate ? driving : coasting;
}

// A crash is noticed a tick late. By then a fast fall has put his head through the track's surface,
// under which it would stay stuck.
void Rider::pullHeadOut() {
    const Vec3 crown = head->toWorld(kUp * head->get<CapsuleCollider>().height);
    const Vec3 trunk = crown - pelvis->position();
    const std::optional<RayHit> hit =
        physics().raycast({pelvis->position(), glm::normalize(trunk)}, glm::length(trunk));
    if (!hit) return;
    Object& whole = bike->object();
    whole.setPosition(whole.position() + hit->normal * glm::dot(hit->point - crown, hit->normal));
}

void Rider::goLimp() {
    setEnabled(false);
    pullHeadOut();
    RigidBody& hips = object().get<RigidBody>();
    if (tireCamSwitch::bombblasted) throwClear(hips);
    object().get<Joint>().setEnabled(false);
    for (RigidBody* bone : pelvis->findAllBelow<RigidBody>()) release(*bone, hips);
    // The camera takes its heading from the hips, and would swing through the scenery if they
    // tumbled. So the pelvis tumbles about them instead.
    hips.setAngularVelocity({});
    hips.lockRotation = true;
    for (Joint* joint : pelvis->findAllBelow<Joint>()) joint->setEnabled(true);
    for (Collider* collider : pelvis->findAllBelow<Collider>()) {
        if (!collider->trigger) collider->setEnabled(true);
    }
    topple(*bike);
}

}  // namespace game
