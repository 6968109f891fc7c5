#include "engine/tween/path.h"

#include "engine/world/component_type.h"

namespace engine {

ENGINE_COMPONENT(Path);

Vec3 pointOnCurve(const std::vector<Vec3>& nodes, float share) {
    if (share >= 1 || nodes.size() == 1) return nodes.back();
    const size_t last = nodes.size() - 1;
    const float place = std::max(share, 0.0f) * float(last);
    const size_t i = std::min(size_t(place), last - 1);
    const float t = place - float(i);

    // Catmull-Rom: the curve passes each node in the direction from its neighbour to its neighbour.
    const Vec3 chord = nodes[i + 1] - nodes[i];
    const Vec3 leaving = i > 0 ? (nodes[i + 1] - nodes[i - 1]) / 2.0f : chord;
    const Vec3 arriving = i + 1 < last ? (nodes[i + 2] - nodes[i]) / 2.0f : chord;
    return nodes[i] + chord * t +
           ((leaving - chord) * (1 - t) - (arriving - chord) * t) * t * (1 - t);
}

}  // namespace engine
