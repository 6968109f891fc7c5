#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class ColliderState;

/// A collider that a body pushes meets at most kMostMet at once of those that nothing pushes
/// (track, pieces, triggers): the solid ones first, then the oldest. No scene of either game comes
/// near it (a wheel on the track meets a few, at most six in all the levels); it keeps a level that
/// stacks thousands of pieces where the bike rides within a frame, since each contact costs its
/// test, its report and its share of the solver. Pushed colliders always meet one another: there
/// are few.
///
/// Each sub-step, over the pairs that may touch: count() each, then review(), then offer() each,
/// then meets() each, setting the colliders' counts back to 0; then forget().
///
/// A collider found crowded is capped: the broad phase then leaves out the pairs that it would not
/// meet (see refuses()), so that they are not made and dropped again in every sub-step. It stays
/// capped while it meets kMostMet; when one of those is gone, it is weighed afresh with the others
/// once its box next moves. A pushed collider that enters the broad phase (a rag doll's part at a
/// crash), until its contacts are first looked for, pairs only with the first kMostMet of what it
/// finds, as far as they are known then, and is capped as soon as it leaves one out.
class Crowds {
public:
    static constexpr size_t kMostMet = 16;
    using Key = std::pair<bool, uint64_t>;  // a trigger after a solid, then by id

    /// For the broad phase, which knows which of the two a body pushes.
    static bool refuses(ColliderState& a, bool aPushed, ColliderState& b, bool bPushed);

    void count(ColliderState& a, ColliderState& b);
    void review();
    /// Whether some collider may meet too many: if not, offer() can be left out.
    bool any() const { return any_; }
    void offer(ColliderState& a, ColliderState& b);
    bool meets(const ColliderState& a, const ColliderState& b) const;
    void forget();
    /// When the contacts of a collider that entered the broad phase were first looked for.
    void entered(ColliderState& collider);
    /// Before a collider leaves the space.
    void leave(ColliderState& collider);

private:
    struct Crowd {
        ColliderState* collider = nullptr;
        std::vector<Key> kept;  // the first kMostMet offered, as a heap with the last on top
    };

    void offerTo(ColliderState& crowded, const ColliderState& other);
    /// Into a heap of Key with the last of them on top: whether `key` is among the first kMostMet.
    static bool keep(std::vector<Key>& kept, const Key& key);
    /// The same into a sorted list that may be offered a key twice.
    static bool admit(std::vector<Key>& admitted, const Key& key);
    bool keeps(const ColliderState& collider, const ColliderState& other) const;

    bool any_ = false;
    std::vector<ColliderState*> capped_;
    std::vector<Crowd> crowds_;
    size_t used_ = 0;  // of crowds_ in this sub-step; the others keep their memory for the next
};

}  // namespace engine
