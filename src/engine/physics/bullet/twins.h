#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ColliderState;

/// Colliders that nothing pushes, alike in all that a contact can tell (shape, pose, layer, surface
/// and the motion of their body, if any), stand in one place as one: the oldest, which a ray finds
/// first, meets for them all in the narrow phase and the solver, and each of the others hears the
/// contacts that it makes. So a pile of thousands of like pieces in one spot, as a downloaded level
/// may stack them, costs what one does, and a body still meets every one of them. Only colliders
/// crowded by what they can never meet are weighed; in the shipped scenes, only the 1,400 m floor
/// of the abyss in two levels of Pellwyn Ride is, and it is alike with nothing.
class Twins {
public:
    /// Bit for bit, all that makes a collider's contacts.
    using Likeness = std::array<uint32_t, 40>;

    /// After the colliders have caught up, with all of them in the order of their ids.
    void regroup(const std::vector<ColliderState*>& colliders);
    /// Some collider that has or may have twins has changed or gone: until the next regroup(), no
    /// collider's `twinOf` may be trusted.
    void unsettle() { settled_ = false; }
    bool settled() const { return settled_; }

private:
    struct Spread {
        size_t operator()(const Likeness& likeness) const {
            return std::hash<std::string_view>{}(
                {reinterpret_cast<const char*>(likeness.data()), sizeof likeness});
        }
    };

    bool settled_ = true;
    std::unordered_map<Likeness, ColliderState*, Spread> oldest_;
};

}  // namespace engine
