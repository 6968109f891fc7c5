#include "engine/physics/bullet/touches.h"

#include <algorithm>
#include <iterator>

#include "engine/base/heap.h"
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
/// Touches whose slots are fetched ahead of the one that is told.
constexpr size_t kFetchAhead = 8;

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
    Touch& touch = entry(slot).touch;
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

void Touches::expect(size_t pairs) {
    slots_.reserve(made_ - free_.size() + pairs);
}

void Touches::reserve(size_t touches) {
    slots_.reserve(touches);
    while (chunks_.size() * kChunk < touches) chunks_.push_back(std::make_unique<Entry[]>(kChunk));
    // Those noted for the first time, then all in order, as report() merges them.
    reserveWritten(fresh_, touches);
    reserveWritten(order_, touches);
    reserveWritten(merged_, touches);
}

uint32_t Touches::slotOf(const Key& key, bool& isNew) {
    uint32_t slot = last_ == kNone ? kNone : entry(last_).after;
    isNew = false;
    if (slot == kNone || entry(slot).key != key) {
        slot = slots_.findOrAdd(key, free_.empty() ? made_ : free_.back(), isNew, keyOf());
        if (isNew) {
            if (!free_.empty()) {
                free_.pop_back();
            } else if (made_++ == chunks_.size() * kChunk) {
                chunks_.push_back(std::make_unique<Entry[]>(kChunk));
            }
            entry(slot) = {.key = key, .touch = {}, .after = kNone};
            fresh_.emplace_back(key, slot);
        }
    }
    if (last_ != kNone) entry(last_).after = slot;
    last_ = slot;
    return slot;
}

bool Touches::isTriggerNoted(const ColliderState& a, const ColliderState& b) const {
    if (!a.owner.trigger && !b.owner.trigger) return false;
    const uint32_t slot = slots_.find(std::minmax(a.id, b.id), kNone, keyOf());
    return slot != kNone && entry(slot).touch.ticksApart == 0;
}

void Touches::sortFresh() {
    if (fresh_.size() >= kCountedFrom) {
        const auto [low, high] = std::ranges::minmax(
            fresh_, {}, [](const Placed& placed) { return placed.first.first; });
        const uint64_t span = high.first.first - low.first.first + 1;
        if (span <= 2 * fresh_.size()) return sortByCounting(low.first.first, size_t(span));
    }
    runs_.assign(1, 0);
    for (size_t i = 1; i < fresh_.size(); ++i) {
        if (fresh_[i].first < fresh_[i - 1].first) runs_.push_back(i);
    }
    runs_.push_back(fresh_.size());
    // Neighbouring runs merged, until one is left.
    while (runs_.size() > 2) {
        merged_.resize(fresh_.size());
        const auto from = [this](size_t run) { return fresh_.begin() + ptrdiff_t(runs_[run]); };
        const auto to = [this](size_t run) { return merged_.begin() + ptrdiff_t(runs_[run]); };
        size_t kept = 0;
        for (size_t run = 0; run + 2 < runs_.size(); run += 2) {
            std::merge(from(run), from(run + 1), from(run + 1), from(run + 2), to(run));
            runs_[kept++] = runs_[run];
        }
        if (runs_.size() % 2 == 0) {  // one left over
            const size_t run = runs_.size() - 2;
            std::copy(from(run), from(run + 1), to(run));
            runs_[kept++] = runs_[run];
        }
        runs_[kept++] = runs_.back();
        runs_.resize(kept);
        fresh_.swap(merged_);
    }
}

void Touches::sortByCounting(uint64_t lowest, size_t span) {
    // Where each smaller id's touches begin, then where they end.
    runs_.assign(span + 1, 0);
    for (const Placed& placed : fresh_) ++runs_[placed.first.first - lowest + 1];
    for (size_t id = 1; id <= span; ++id) runs_[id] += runs_[id - 1];
    merged_.resize(fresh_.size());
    for (const Placed& placed : fresh_) merged_[runs_[placed.first.first - lowest]++] = placed;
    fresh_.swap(merged_);
    // A few to each smaller id, mostly in order already.
    for (size_t id = 0, begin = 0; id < span; begin = runs_[id++]) {
        std::sort(fresh_.begin() + ptrdiff_t(begin), fresh_.begin() + ptrdiff_t(runs_[id]));
    }
}

void Touches::report() {
    if (!fresh_.empty()) {
        // Into lists kept from tick to tick: a pile makes thousands at once.
        sortFresh();
        merged_.clear();
        std::ranges::merge(order_, fresh_, std::back_inserter(merged_));
        order_.swap(merged_);
        fresh_.clear();
    }
    // Ids forgotten while this report is told, by a step that switches a collider off, wait for the
    // next: that collider is not running, which ends its contacts here.
    ending_.swap(gone_);
    gone_.clear();
    std::ranges::sort(ending_);
    const auto isGone = [this](const Key& key) {
        return !ending_.empty() && (std::ranges::binary_search(ending_, key.first) ||
                                    std::ranges::binary_search(ending_, key.second));
    };
    size_t kept = 0;
    for (size_t at = 0; at < order_.size(); ++at) {
        // The slots come in the order that the pairs were first noted, which is seldom that of the
        // ids: fetched a few ahead, thousands of them cost no wait each.
        if (at + kFetchAhead < order_.size()) {
            const char* ahead =
                reinterpret_cast<const char*>(&entry(order_[at + kFetchAhead].second));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Entry) - 1);
        }
        const Placed placed = order_[at];
        Touch& touch = entry(placed.second).touch;
        // A collider that is switched off or gone ends its contacts without a word, and so does
        // one switched off and on again since the last report, which is heard anew.
        bool over = !isRunning(touch.a) || !isRunning(touch.b) || isGone(placed.first);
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
            order_[kept++] = placed;
            continue;
        }
        slots_.erase(placed.first, keyOf());
        entry(placed.second) = {.key = {}, .touch = {}, .after = kNone};
        free_.push_back(placed.second);
    }
    order_.resize(kept);
}

void Touches::tell(const Touch& touch, Step step) {
    const auto tellSide = [&](const Collider& own, const Collider& other, const Vec3& normal) {
        Object& ownObject = own.object();
        Object& bodyObject = bodyObjectOf(own);
        const bool alsoBody = &bodyObject != &ownObject;
        // Nothing runs before the first is told: so a side that no one hears is passed over.
        if (!ownObject.hearsContacts() && !(alsoBody && bodyObject.hearsContacts())) return;
        const Contact contact{other.object(), bodyObjectOf(other), touch.point, normal,
                              touch.impactSpeed};
        const auto run = [&](Component& component) { (component.*step)(contact); };
        if (ownObject.hearsContacts()) world().notify(ownObject, run);
        if (alsoBody && bodyObject.hearsContacts()) world().notify(bodyObject, run);
    };
    tellSide(*touch.a, *touch.b, touch.normal);
    tellSide(*touch.b, *touch.a, -touch.normal);
}

}  // namespace engine
