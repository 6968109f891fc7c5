/*
 * Moves the bodies on by one tick, in several sub-steps. Each sub-step brings the colliders to
 * their bodies, finds contacts, solves for velocities and only then moves the bodies; touches are
 * noted on the way and reported after the last. beginStep() picks the bodies and joints for the
 * whole step as plain pointers, so none may be removed before endStep() is done.
 */
#include "engine/physics/bullet/simulation.h"

#include <algorithm>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/inner_edges.h"
#include "engine/world/layers.h"

namespace engine {
namespace {

constexpr float kSubStepSeconds = kTickSeconds / Simulation::kSubSteps;

// False for no body and for a kinematic one, even on the move: only what the solver can push
// counts.
bool isAwake(const BodyState* body) {
    return body && !body->isKinematic() && !body->isSleeping();
}

int depthOf(const BodyState* body) {
    int depth = 0;
    for (const Object* above = &body->owner.object(); above; above = above->parent()) ++depth;
    return depth;
}

/// What the solver pushes when it pushes a collider.
btCollisionObject* massOf(ColliderState& collider) {
    return collider.body ? &collider.body->body : &collider.proxy;
}

// Friction is the geometric mean, so 0.25 on 1 gives 0.5 and a surface without any slides on
// everything. The bouncier surface decides the bounce.
void mixSurfaces(btPersistentManifold& manifold, const Collider& a, const Collider& b) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        manifold.getContactPoint(i).m_combinedFriction = std::sqrt(a.friction * b.friction);
        manifold.getContactPoint(i).m_combinedRestitution = std::max(a.bounce, b.bounce);
    }
}

}  // namespace

Simulation::Simulation() {
    // Must be the time that solve() and advance() use, or the solver's corrections would not fit
    // the motion.
    settings_.m_timeStep = kSubStepSeconds;
    settings_.m_numIterations = kSolverIterations;
    settings_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings_.m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap never adds speed
    // Bodies that meet more slowly than this don't bounce, which lets them come to rest.
    settings_.m_restitutionVelocityThreshold = 1;
}

void Simulation::add(BodyState& body) {
    bodies_.push_back(&body);
    space_.bodiesChanged();
}

void Simulation::remove(BodyState& body) {
    std::erase(bodies_, &body);
    for (const JointState* joint : joints_) joint->wakeIfTiedTo(body.owner);
    // The loop runs over a copy, so release() may change the body's own list. The colliders stay
    // in the space, without a body.
    for (ColliderState* collider : std::vector(body.colliders())) {
        body.release(*collider);
        collider->body = nullptr;
    }
    space_.bodiesChanged();
}

void Simulation::remove(JointState& joint) {
    std::erase(joints_, &joint);
    joint.release();
}

void Simulation::remove(ColliderState& collider) {
    // What rested on the collider must wake, or it would hang in the air. This comes first because
    // neighbours are found by their contact points with it.
    space_.forEachNeighbour(collider, [](ColliderState& neighbour) {
        if (neighbour.body) neighbour.body->wake();
    });
    touches_.forget(collider.id);
    space_.remove(collider);
}

void Simulation::step() {
    beginStep();
    for (int i = 0; i < kSubSteps; ++i) subStep();
    endStep();
    touches_.report();
}

void Simulation::beginStep() {
    space_.sync();
    if (space_.pairRoom() > touchRoom_) {
        touchRoom_ = space_.pairRoom();
        touches_.reserve(touchRoom_);
    }
    lively_.clear();
    for (BodyState* body : bodies_) {
        body->beginStep();
        // A sleeping dynamic body is listed too, since it may be woken within the step.
        if (!body->isKinematic() || body->isMoving()) lively_.push_back(body);
    }
    holding_.clear();
    tied_.clear();
    for (JointState* joint : joints_) {
        // A joint that doesn't hold is left out for the whole step: it isn't solved, and it no
        // longer keeps its two bodies from touching.
        if (!joint->beginStep()) continue;
        holding_.push_back(joint);
        tied_.emplace_back(joint->body(), joint->connectedBody());
    }
}

void Simulation::subStep() {
    for (BodyState* body : lively_) {
        if (!body->isMoving()) continue;
        for (ColliderState* collider : body->colliders()) space_.follow(*collider);
    }
    gatherContacts();
    solve();
    for (BodyState* body : lively_) {
        if (body->isMoving()) advance(*body);
    }
}

void Simulation::endStep() {
    // Sorted from the root down, so that a body ends its step after those above it. Bodies of
    // equal depth keep the order they were added in.
    std::ranges::stable_sort(lively_, {}, depthOf);
    for (BodyState* body : lively_) body->endStep();
}

// Asked of every pair in the broad phase in every sub-step, so the cheap tests come first.
bool Simulation::mayTouch(const ColliderState& a, const ColliderState& b) const {
    if (a.body == b.body) return false;                  // also when neither has one
    if (!a.isDynamic() && !b.isDynamic()) return false;  // also triggers: see the broad phase
    if (!layers().meet(a.layer(), b.layer())) return false;
    // Comes before the test for joints, so a trigger also notices a body that is tied to its own.
    if (a.owner.trigger || b.owner.trigger) return true;
    return !a.body || !b.body || std::ranges::none_of(tied_, [&](const auto& tied) {
        return (tied.first == a.body && tied.second == b.body) ||
               (tied.first == b.body && tied.second == a.body);
    });
}

void Simulation::gatherContacts() {
    for (const JointState* joint : holding_) {
        BodyState::shareRest(joint->body(), joint->connectedBody());
    }
    pressing_.clear();
    const auto test = [this](const auto& a, const auto& b) { return mayTouch(a, b); };
    // Once a trigger's pair is noted, findContacts() need not search it again, even if its
    // colliders have moved.
    const auto settled = [this](const auto& a, const auto& b) {
        return touches_.isTriggerNoted(a, b);
    };
    const std::vector<btPersistentManifold*>& contacts = space_.findContacts(test, settled);
    touches_.expect(contacts.size() + space_.echoes().size());
    for (btPersistentManifold* manifold : contacts) {
        const ColliderState& a = ColliderState::of(*manifold->getBody0());
        const ColliderState& b = ColliderState::of(*manifold->getBody1());
        touches_.note(*manifold);
        // Triggers are noted above but don't reach the solver, so they push nothing.
        if (a.owner.trigger || b.owner.trigger) continue;
        BodyState::shareRest(a.body, b.body);
        if (!isAwake(a.body) && !isAwake(b.body)) continue;
        mixSurfaces(*manifold, a.owner, b.owner);
        pressing_.push_back(manifold);
    }
    // An echo borrows the oldest twin's manifold, which is already among the contacts, so it is
    // noted but not solved a second time.
    for (const Space::Echo& echo : space_.echoes()) touches_.note(*echo.manifold, echo.twin);
    innerEdges_.drop(pressing_);
}

void Simulation::solve() {
    solving_.clear();
    for (BodyState* body : lively_) {
        if (!isAwake(body)) continue;
        body->accelerate(kSubStepSeconds);
        solving_.push_back(&body->body);
    }
    constraints_.clear();
    for (JointState* joint : holding_) {
        // One end awake is enough, as the joint still has to act on that one.
        if (isAwake(joint->body()) || isAwake(joint->connectedBody())) {
            constraints_.push_back(&joint->constraint());
        }
    }
    if (solving_.empty()) return;

    // The solver must see the bodies in the manifolds, and collision detection the colliders.
    pressed_.clear();
    for (btPersistentManifold* manifold : pressing_) {
        // The colliders are remembered here because, once setBodies() has run, the manifold may
        // name a body instead of a proxy.
        const auto& [a, b] = pressed_.emplace_back(&ColliderState::of(*manifold->getBody0()),
                                                   &ColliderState::of(*manifold->getBody1()));
        manifold->setBodies(massOf(*a), massOf(*b));
    }
    solver_.solveGroup(solving_.data(), int(solving_.size()), pressing_.data(),
                       int(pressing_.size()), constraints_.data(), int(constraints_.size()),
                       settings_, nullptr, &space_.dispatcher());
    for (size_t i = 0; i < pressing_.size(); ++i) {
        // ColliderState::of() and forEachNeighbour() expect proxies in the manifolds, so they are
        // put back before anything else reads them.
        pressing_[i]->setBodies(&pressed_[i].first->proxy, &pressed_[i].second->proxy);
    }
}

void Simulation::advance(BodyState& body) {
    // A small, fast collider could end the sub-step beyond thin track. Then it is stopped short,
    // slightly sunk in, and the next sub-step finds the contact.
    const Vec3 motion = fromBullet(body.body.getLinearVelocity()) * kSubStepSeconds;
    const float distance = glm::length(motion);
    float allowed = distance;
    for (const ColliderState* collider : body.colliders()) {
        // With an inner radius of 0.3 the slack is 0.15. For a motion of 0.2 the ray is 0.35 long;
        // a hit at 0.25 allows 0.1, so the middle stops 0.15 short of the surface and the body
        // advances for half the sub-step.
        const float slack = collider->innerRadius() / 2;
        // A body at rest always leaves here, since the slack is at least 0, so the division by
        // `distance` below is never by zero.
        if (body.isKinematic() || collider->owner.trigger || distance <= slack) continue;
        const Ray path{fromBullet(collider->proxy.getWorldTransform().getOrigin()),
                       motion / distance};
        // Only solid things that aren't dynamic stop the motion; dynamic bodies are left to the
        // contacts.
        const auto counts = [&](const ColliderState& other) {
            return !other.owner.trigger && !other.isDynamic() && mayTouch(*collider, other);
        };
        const auto hit = space_.raycast(path, distance + slack, counts);
        // The collider with the least room decides for the whole body. A surface already nearer
        // than the slack allows 0, not a step back.
        if (hit) allowed = std::min(allowed, std::max(hit->distance - slack, 0.0f));
    }
    // Only the time is cut: the velocity isn't changed here, so the next sub-step's contact still
    // meets the full speed.
    body.advance(allowed < distance ? kSubStepSeconds * allowed / distance : kSubStepSeconds);
}

}  // namespace engine
