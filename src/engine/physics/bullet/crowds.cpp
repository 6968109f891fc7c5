/*
 * Ranks the unpushed colliders that a pushed one meets by key and keeps the lowest sixteen. Within
 * a sub-step, the met counts lead to a heap for each crowded collider, whose top is the cut-off
 * that meets() compares with. forget() saves that top as lastMet, by which refuses() turns away
 * later pairs until review() finds fewer than sixteen met.
 */
#include "engine/physics/bullet/crowds.h"

#include <algorithm>

#include "engine/physics/bullet/collider_state.h"

namespace engine {
namespace {

std::pair<bool, uint64_t> keyOf(const ColliderState& collider) {
    return {collider.owner.trigger, collider.id};
}

}  // namespace

bool Crowds::refuses(ColliderState& a, bool aPushed, ColliderState& b, bool bPushed) {
    if (aPushed == bPushed) return false;
    ColliderState& pushed = aPushed ? a : b;
    const Key key = keyOf(aPushed ? b : a);
    if (pushed.entering) {
        const bool admitted = admit(*pushed.entering, key);
        // Full, and something was left out: it is capped from now on.
        if (!admitted || pushed.lastMet) pushed.lastMet = pushed.entering->back();
        return !admitted;
    }
    return pushed.lastMet && *pushed.lastMet < key;
}

bool Crowds::admit(std::vector<Key>& admitted, const Key& key) {
    const auto at = std::ranges::lower_bound(admitted, key);
    if (at != admitted.end() && *at == key) return true;  // offered again after a move
    if (admitted.size() == kMostMet && at == admitted.end()) return false;
    // Seventeen for a moment. A full list gets here only with a key that goes before its end, so
    // the one popped is never the key just inserted.
    admitted.insert(at, key);
    if (admitted.size() > kMostMet) admitted.pop_back();
    return true;
}

bool Crowds::keep(std::vector<Key>& kept, const Key& key) {
    if (kept.size() < kMostMet) {
        kept.push_back(key);
    } else if (key < kept.front()) {
        // pop_heap moves the highest key to the back, where the new one overwrites it. With solid
        // 40 on top of a full heap, solid 12 replaces it, while trigger 3 is turned away.
        std::ranges::pop_heap(kept);
        kept.back() = key;
    } else {
        return false;
    }
    std::ranges::push_heap(kept);
    return true;
}

void Crowds::count(ColliderState& a, ColliderState& b) {
    if (a.isDynamic() == b.isDynamic()) return;
    ColliderState& moving = a.isDynamic() ? a : b;
    // The seventeenth sets any_; |= still evaluates its right side after that, so met stays a full
    // count.
    any_ |= size_t(++moving.met) > kMostMet;
}

void Crowds::review() {
    std::erase_if(capped_, [](ColliderState* collider) {
        if (size_t(collider->met) >= kMostMet) return false;
        collider->lastMet.reset();
        return true;
    });
}

void Crowds::offer(ColliderState& a, ColliderState& b) {
    offerTo(a, b);
    offerTo(b, a);
}

void Crowds::offerTo(ColliderState& crowded, const ColliderState& other) {
    if (size_t(crowded.met) <= kMostMet || other.isDynamic()) return;
    if (crowded.crowd < 0) {
        crowded.crowd = int(used_++);
        if (crowds_.size() < used_) crowds_.emplace_back();
        crowds_[crowded.crowd].collider = &crowded;
        crowds_[crowded.crowd].kept.clear();
    }
    keep(crowds_[crowded.crowd].kept, keyOf(other));
}

bool Crowds::keeps(const ColliderState& collider, const ColliderState& other) const {
    return collider.crowd < 0 || other.isDynamic() ||
           keyOf(other) <= crowds_[collider.crowd].kept.front();
}

bool Crowds::meets(const ColliderState& a, const ColliderState& b) const {
    return keeps(a, b) && keeps(b, a);
}

void Crowds::forget() {
    for (size_t i = 0; i < used_; ++i) {
        ColliderState& collider = *crowds_[i].collider;
        collider.crowd = -1;
        if (!collider.lastMet) capped_.push_back(&collider);
        collider.lastMet = crowds_[i].kept.front();
    }
    used_ = 0;
    any_ = false;
}

void Crowds::entered(ColliderState& collider) {
    collider.entering.reset();
    // A cap that refuses() set during entry may not be listed yet, and review() lifts only those
    // in capped_.
    if (collider.lastMet && std::ranges::find(capped_, &collider) == capped_.end()) {
        capped_.push_back(&collider);
    }
}

void Crowds::leave(ColliderState& collider) {
    // Otherwise review() would still follow this pointer after the collider has gone.
    std::erase(capped_, &collider);
    collider.lastMet.reset();
}

}  // namespace engine
