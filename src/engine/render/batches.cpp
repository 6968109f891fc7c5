#include "engine/render/batches.h"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/common.hpp>

namespace engine {
namespace {

/// An item is fine when its box, shared out among its triangles, leaves each less than the square
/// of this share of the view's height.
constexpr float kFineShare = 0.02f;

struct Seen {
    const DrawItem* item;
    float distance;
    bool shadowed;
    bool fine = false;
};

using BatchKey = std::tuple<const Mesh*, size_t, const Material*, bool, bool, bool, size_t>;

/// Joins equal items into the batch of the first of them. With `keepOrder` only neighbours join.
std::vector<Batch> group(const std::vector<Seen>& sorted, bool keepOrder) {
    std::vector<Batch> batches;
    std::map<BatchKey, size_t> open;
    for (const auto& [item, distance, shadowed, fine] : sorted) {
        const bool mirrored = mirrors(item->matrix);
        const bool still = item->options.still;
        const size_t band = still ? bandOf(distance) : 0;
        const BatchKey key{item->mesh, item->submesh, item->material, mirrored, shadowed,
                           still,      band};
        if (keepOrder && !open.contains(key)) open.clear();
        const auto [entry, isNew] = open.try_emplace(key, batches.size());
        if (isNew)
            batches.push_back({item->mesh,
                               item->submesh,
                               item->material,
                               mirrored,
                               shadowed,
                               {},
                               fine,
                               still,
                               band});
        batches[entry->second].matrices.push_back(item->matrix);
    }
    return batches;
}

}  // namespace

size_t bandOf(float distance) {
    // By the exponent, so that a copy on a band's edge falls in the same band on every machine.
    int exponent = 0;
    std::frexp(std::max(distance, 1.0f), &exponent);
    return std::min(size_t(exponent - 1), kDistanceBands - 1);
}

ViewBatches batchForView(const std::vector<DrawItem>& items, const View& view,
                         const Frustum* shadows) {
    const Frustum frustum(view.toClip());
    const float heightAtOneMetre = 2 * view.halfExtent().y;
    std::vector<Seen> solid;
    std::vector<Seen> seeThrough;
    for (const DrawItem& item : items) {
        const Bounds& box = item.bounds;
        if (!frustum.touches(box)) continue;
        const float nearest =
            glm::distance(view.position, glm::clamp(view.position, box.min, box.max));
        const float span = glm::length(box.size()) / heightAtOneMetre;
        if (span < nearest * kSmallestShare) continue;

        const float middle = glm::distance(view.position, box.center());
        if (item.material->seeThrough()) {
            seeThrough.push_back({&item, middle, false});
        } else {
            const bool shadowed = shadows && item.material->takesShadows() && shadows->touches(box);
            const float triangles = float(item.mesh->submeshes[item.submesh].indices.size()) / 3;
            const bool fine = span < middle * kFineShare * std::sqrt(triangles);
            // Counting the middle too puts a wide floor after the things that stand on it.
            solid.push_back({&item, nearest + middle, shadowed, fine});
        }
    }

    std::ranges::stable_sort(solid, {}, &Seen::distance);
    std::ranges::stable_sort(seeThrough, {}, [](const Seen& seen) {
        // Added light comes out the same in any order, so it goes last and in few batches.
        const Material& material = *seen.item->material;
        const bool added = material.blend == Blend::Add;
        const auto texture = added ? uintptr_t(material.texture.get()) : 0;  // alike go together
        return std::tuple(seen.item->options.order, added, added ? 0 : -seen.distance, texture,
                          seen.item->mesh->version());
    });

    ViewBatches batches{.seeThrough = group(seeThrough, true)};
    for (Batch& batch : group(solid, false)) {
        (batch.fine ? batches.fine : batches.coarse).push_back(std::move(batch));
    }
    return batches;
}

}  // namespace engine
