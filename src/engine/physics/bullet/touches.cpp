#include "engine/physics/bullet/touches.h"

#include <algorithm>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/convert.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Solids this close touch, in metres.
constexpr float kSkin = 0.01f;
/// Solids may part for this many ticks without their contact ending: a wheel skips over a seam.
constexpr int kGraceTicks = 3;

btVector3 velocityAt(const ColliderState& collider, const btVector3& point) {
    if (!collider.body) return {0, 0, 0};
    const btRigidBody& body = collider.body->body;
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

Object& bodyObjectOf(const Collider& collider) {
    const RigidBody* body = collider.body();
    return body ? body->object() : collider.object();
}

bool isRunning(const Ref<Collider>& collider) {
    return collider && collider->running();
}

}  // namespace

void Touches::note(const btPersistentManifold& manifold, const ColliderState* standIn) {
    const ColliderState* first = &ColliderState::of(*manifold.getBody0());
    const ColliderState* second = &ColliderState::of(*manifold.getBody1());
    if (standIn) (standIn->twinOf == first ? first : second) = standIn;
    const ColliderState& a = *first;
    const ColliderState& b = *second;
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    for (int i = 1; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    const bool trigger = a.owner.trigger || b.owner.trigger;
    if (trigger && deepest->getDistance() > 0) return;
    const btVector3& point = deepest->m_positionWorldOnB;
    const float closing =
        trigger ? 0 : deepest->m_normalWorldOnB.dot(velocityAt(b, point) - velocityAt(a, point));
    // A fast body is stopped by a contact that is not yet closed, and may bounce off at once.
    const bool arriving = closing * kTickSeconds > deepest->getDistance();
    if (!trigger && deepest->getDistance() > kSkin && !arriving) return;

    bool isNew = false;
    const uint32_t slot = slotOf(std::minmax(a.id, b.id), isNew);
    Touch& touch = entries_[slot].touch;
    if (!isNew && touch.ticksApart == 0) return;  // the first sub-step of a tick has the impact
    // Ids are never used again, so a touch found is of the same two colliders, which may have come
    // in the other order.
    if (touch.a.get() != &a.owner) {
        touch.a = a.owner;
        touch.b = b.owner;
    }
    touch.trigger = trigger;
    touch.point = touch.normal = {};
    touch.impactSpeed = 0;
    touch.ticksApart = 0;
    if (trigger) return;
    touch.point = fromBullet(point);
    touch.normal = fromBullet(deepest->m_normalWorldOnB);
    touch.impactSpeed = std::max(closing, 0.0f);
}

uint32_t Touches::slotOf(const Key& key, bool& isNew) {
    uint32_t slot = last_ == kNone ? kNone : entries_[last_].after;
    isNew = false;
    if (slot == kNone || entries_[slot].key != key) {
        const uint32_t next = free_.empty() ? uint32_t(entries_.size()) : free_.back();
        slot = slots_.findOrAdd(key, next, isNew);
        if (isNew) {
            if (free_.empty()) {
                entries_.emplace_back();
            } else {
                free_.pop_back();
            }
            entries_[slot] = {.key = key, .touch = {}, .after = kNone};
            fresh_.push_back(slot);
        }
    }
    if (last_ != kNone) entries_[last_].after = slot;
    last_ = slot;
    return slot;
}

bool Touches::isTriggerNoted(const ColliderState& a, const ColliderState& b) const {
    if (!a.owner.trigger && !b.owner.trigger) return false;
    const uint32_t slot = slots_.find(std::minmax(a.id, b.id), kNone);
    return slot != kNone && entries_[slot].touch.ticksApart == 0;
}

void Touches::report() {
    const auto byKey = [this](uint32_t slot) { return entries_[slot].key; };
    std::ranges::sort(fresh_, {}, byKey);
    const auto middle = order_.insert(order_.end(), fresh_.begin(), fresh_.end());
    std::ranges::inplace_merge(order_, middle, {}, byKey);
    fresh_.clear();
    size_t kept = 0;
    for (const uint32_t slot : order_) {
        Touch& touch = entries_[slot].touch;
        // A collider that is switched off or gone ends its contacts without a word.
        bool over = !isRunning(touch.a) || !isRunning(touch.b);
        if (!over && touch.ticksApart > (touch.trigger ? 0 : kGraceTicks)) {
            over = true;
            tell({touch.a, touch.b},
                 touch.trigger ? &Component::onTriggerExit : &Component::onCollisionExit);
        } else if (!over && std::exchange(touch.entered, true)) {
            tell(touch, touch.trigger ? &Component::onTriggerStay : &Component::onCollisionStay);
        } else if (!over) {
            tell(touch, touch.trigger ? &Component::onTriggerEnter : &Component::onCollisionEnter);
        }
        ++touch.ticksApart;
        if (!over) {
            order_[kept++] = slot;
            continue;
        }
        slots_.erase(entries_[slot].key);
        entries_[slot] = {.key = {}, .touch = {}, .after = kNone};
        free_.push_back(slot);
    }
    order_.resize(kept);
}

void Touches::tell(const Touch& touch, Step step) {
    const auto tellSide = [&](const Collider& own, const Collider& other, const Vec3& normal) {
        const Contact contact{other.object(), bodyObjectOf(other), touch.point, normal,
                              touch.impactSpeed};
        const auto run = [&](Component& component) { (component.*step)(contact); };
        Object& bodyObject = bodyObjectOf(own);
        world().notify(own.object(), run);
        if (&bodyObject != &own.object()) world().notify(bodyObject, run);
    };
    tellSide(*touch.a, *touch.b, touch.normal);
    tellSide(*touch.b, *touch.a, -touch.normal);
}

}  // namespace engine
