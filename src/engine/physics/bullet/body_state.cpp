#include "engine/physics/bullet/body_state.h"

#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 0.08f;  // m/s and rad/s
// A kinematic body that would have to go faster was put in its place, not moved there.
constexpr float kJumpSpeed = 90;  // m/s
constexpr float kJumpSpin = 30;   // rad/s
// How fast a kinematic body may gain or lose its lead on its object, as a speed beyond its
// object's. When the gain stops, the body slows by that much in a tick; below 9.81 m/s2, a ball
// that rests on a lift that sets off at once stays on it rather than being tossed off.
constexpr float kLeadChange = 0.1f;  // m/s

const btVector3 kZero(0, 0, 0);

/// From the sine of the half angle: its cosine rounds to 1 for a slow turn.
btVector3 turnBetween(const btQuaternion& from, const btQuaternion& to) {
    const Quat turn = fromBullet(to * from.inverse());
    return btVector3(turn.x, turn.y, turn.z) * 2;
}

btVector3 stepTowards(const btVector3& from, const btVector3& to, float most) {
    const btVector3 way = to - from;
    const float length = way.length();
    return length <= most ? to : from + way * (most / length);
}

/// Whether something above `object` is moved by the physics itself: the forks of a bike.
bool isCarriedByPhysics(const Object& object) {
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const RigidBody* body = above->find<RigidBody>();
        if (body && body->running() && !body->kinematic) return true;
    }
    return false;
}

btVector3 freeAxes(const Axes& frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

/// A solid collider, taken as the box around it.
struct Lump {
    btVector3 center;
    btVector3 inertia;  // of 1 kg, about the body's axes through `center`
    float volume;
};

Lump lumpOf(const ColliderState& collider) {
    btVector3 low, high;
    collider.shape().getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const btVector3 square = size * size;
    btVector3 inertia(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
    inertia /= 12;
    if (collider.shape().getShapeType() == SPHERE_SHAPE_PROXYTYPE) inertia *= 0.6f;
    const btMatrix3x3& turn = collider.offset().getBasis();
    const btMatrix3x3 tensor = turn.scaled(inertia).timesTranspose(turn);
    return {collider.offset()((low + high) / 2),
            {tensor[0][0], tensor[1][1], tensor[2][2]},
            size.x() * size.y() * size.z()};
}

}  // namespace

BodyState::BodyState(RigidBody& owner) : owner(owner), body(1, nullptr, nullptr, {1, 1, 1}) {
    body.setFlags(0);  // no gyroscopic forces: they would shake a bike that is held in a plane
}

void BodyState::adopt(ColliderState& collider) {
    colliders_.push_back(&collider);
    weighedMass_ = 0;
}

void BodyState::release(ColliderState& collider) {
    std::erase(colliders_, &collider);
    weighedMass_ = 0;
}

void BodyState::push(ForceMode mode, const Push& push) {
    if (owner.kinematic) return;
    Push& sum = mode == ForceMode::Force ? force_ : impulse_;
    sum.linear += push.linear;
    sum.angular += push.angular;
    wake();
}

void BodyState::beginStep() {
    const bool switched = poseVersion_ == 0 || kinematic_ != owner.kinematic;
    const bool displaced = poseVersion_ != owner.object().poseVersion();
    kinematic_ = owner.kinematic;
    if (switched || (!kinematic_ && weighedMass_ != owner.mass)) {
        weigh();
        forgetLead();
        teleport();
    } else if (kinematic_) {
        followObject();
    } else if (displaced) {
        teleport();
    }
    if (kinematic_) {
        if (travelling_) return;
        body.setLinearVelocity(kZero);
        body.setAngularVelocity(kZero);
        return;
    }

    if (weightless_ == owner.useGravity) wake();
    weightless_ = !owner.useGravity;
    applyConstraints();
    body.applyCentralImpulse(toBullet(impulse_.linear));
    body.applyTorqueImpulse(toBullet(impulse_.angular));
}

void BodyState::accelerate(float seconds) {
    if (kinematic_) return;
    const Vec3 weight = weightless_ ? Vec3(0) : kGravity * owner.mass;
    body.applyCentralImpulse(toBullet((force_.linear + weight) * seconds));
    body.applyTorqueImpulse(toBullet(force_.angular * seconds));

    if (const float rate = body.getAngularVelocity().length(); rate > 0) {
        const float slowed =
            rate / (1 + owner.angularDrag * seconds) - owner.spinFriction * seconds;
        const float allowed = std::clamp(slowed, 0.0f, owner.maxAngularVelocity);
        body.setAngularVelocity(body.getAngularVelocity() * (allowed / rate));
    }
    body.setLinearVelocity(body.getLinearVelocity() / (1 + owner.drag * seconds));
}

void BodyState::advance(float seconds) {
    btTransform next;
    body.predictIntegratedTransform(seconds, next);
    body.setCenterOfMassTransform(next);
}

void BodyState::endStep() {
    force_ = impulse_ = {};
    Object& object = owner.object();
    if (kinematic_) {
        // Ends exactly on its aim, which the sub-steps reach only to within rounding.
        if (std::exchange(travelling_, false) && poseVersion_ == object.poseVersion()) {
            body.setCenterOfMassTransform(aim());
            wake();
        }
        return;
    }
    // A sleeper is put back only when a body above it has dragged its object along.
    if (isSleeping() && poseVersion_ == object.poseVersion()) return;
    const btTransform pose = objectPose();
    object.setPosition(fromBullet(pose.getOrigin()));
    object.setRotation(fromBullet(pose.getRotation()));
    poseVersion_ = object.poseVersion();

    const bool still = body.getLinearVelocity().length() < kRestSpeed &&
                       body.getAngularVelocity().length() < kRestSpeed;
    restTime_ = still ? restTime_ + kTickSeconds : 0;
    if (!isSleeping()) return;
    body.setLinearVelocity(kZero);
    body.setAngularVelocity(kZero);
}

void BodyState::halt() {
    // Without a lead the body already stands where its object was put.
    if (!kinematic_ || lead_ == kZero) return;
    Object& object = owner.object();
    const btTransform pose = objectPose();
    object.setPosition(fromBullet(pose.getOrigin()));
    object.setRotation(fromBullet(pose.getRotation()));
    forgetLead();
    poseVersion_ = object.poseVersion();
}

void BodyState::shareRest(BodyState* a, BodyState* b) {
    if (!a || !b) return;
    if (!a->kinematic_ && !b->kinematic_) {
        a->restTime_ = b->restTime_ = std::min(a->restTime_, b->restTime_);
    } else if (a->travelling_ || b->travelling_) {
        a->restTime_ = b->restTime_ = 0;
    }
}

btTransform BodyState::objectPose() const {
    const btTransform& pose = body.getWorldTransform();
    return btTransform(pose.getBasis(), pose(-centerOfMass_));
}

Vec3 BodyState::worldCenterOfMass() const {
    return fromBullet(poseFromObject().getOrigin());
}

void BodyState::weigh() {
    weighedMass_ = owner.mass;
    std::vector<Lump> lumps;
    float volume = 0;
    btVector3 moment = kZero;
    for (const ColliderState* collider : colliders_) {
        if (kinematic_ || collider->owner.trigger) continue;
        const Lump& lump = lumps.emplace_back(lumpOf(*collider));
        volume += lump.volume;
        moment += lump.center * lump.volume;
    }
    const btVector3 middle = volume > 0 ? moment / volume : kZero;
    centerOfMass_ =
        owner.centerOfMass ? toBullet(*owner.centerOfMass * owner.object().scale()) : middle;

    inertia_ = volume > 0 ? kZero : btVector3(0.1f, 0.1f, 0.1f) * owner.mass;
    for (const Lump& lump : lumps) {
        const btVector3 arm = lump.center - middle;
        const btVector3 away = btVector3(1, 1, 1) * arm.length2() - arm * arm;
        inertia_ += (lump.inertia + away) * (owner.mass * lump.volume / volume);
    }
    if (owner.inertia) inertia_ = toBullet(*owner.inertia);
    body.setMassProps(0, kZero);
    body.setCollisionFlags(kinematic_ ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
}

void BodyState::applyConstraints() {
    body.setLinearFactor(freeAxes(owner.freezePosition));
    body.setAngularFactor(owner.lockRotation ? kZero : freeAxes(owner.freezeRotation));
    body.setMassProps(std::max(owner.mass, 1e-4f), owner.lockRotation ? kZero : inertia_);
    body.updateInertiaTensor();
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void BodyState::teleport() {
    body.setCenterOfMassTransform(poseFromObject());
    poseVersion_ = owner.object().poseVersion();
    wake();
}

// A mover sets its object's pose in the frame step, after the physics step, so the picture shows
// it a tick further on than the body that carried the bike. A body whose object keeps moving along
// therefore runs one tick of that motion ahead of it, and the two agree once the mover has moved.
// What turns has no lead: a wheel on a ball turned about its middle stands where it stood, and a
// turned span's lead would want its turn as well.
void BodyState::followObject() {
    const bool displaced = poseVersion_ != owner.object().poseVersion();
    const btTransform to = poseFromObject();
    const bool along = displaced && wasDisplaced_ && to.getRotation() == aimedPose_.getRotation() &&
                       !isCarriedByPhysics(owner.object());
    const btVector3 lead = along ? to.getOrigin() - aimedPose_.getOrigin() : kZero;
    wasDisplaced_ = displaced;
    aimedPose_ = to;
    const bool wasAhead = lead_ != kZero;
    lead_ = stepTowards(lead_, lead, kLeadChange * kTickSeconds);
    if (displaced || wasAhead) aimAtObject();
}

void BodyState::forgetLead() {
    aimedPose_ = poseFromObject();
    lead_ = kZero;
    wasDisplaced_ = false;
}

btTransform BodyState::aim() const {
    btTransform pose = poseFromObject();
    pose.setOrigin(pose.getOrigin() + lead_);
    return pose;
}

void BodyState::aimAtObject() {
    const btTransform& from = body.getWorldTransform();
    const btTransform to = aim();
    const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / kTickSeconds;
    const btVector3 spin = turnBetween(from.getRotation(), to.getRotation()) / kTickSeconds;
    poseVersion_ = owner.object().poseVersion();
    travelling_ = velocity.length() < kJumpSpeed && spin.length() < kJumpSpin;
    if (!travelling_) {
        forgetLead();
        return teleport();
    }
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
}

btTransform BodyState::poseFromObject() const {
    const btTransform pose = toBullet(owner.object().position(), owner.object().rotation());
    return btTransform(pose.getBasis(), pose(centerOfMass_));
}

}  // namespace engine
