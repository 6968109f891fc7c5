/*
 * Cuts draw calls by sorting small still items into chunks by place, material and shadow, and
 * giving each chunk one mesh in world space. Chunks live on between calls, and a fingerprint of
 * the members tells whether a mesh can be kept. Other items pass through unchanged.
 */
#include "engine/render/still_chunks.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kChunkSize = 24;  // metres; larger means fewer draw calls but coarser culling
constexpr size_t kMostIndices = 3 * 1500;  // a larger mesh is worth a draw call of its own

bool isWorthMerging(const DrawItem& item) {
    return item.options.still && !item.material->seeThrough() &&
           item.mesh->submeshes[item.submesh].indices.size() <= kMostIndices &&
           glm::length(item.bounds.size()) < 2 * kChunkSize;
}

size_t fingerprintOf(const DrawItem& item) {
    // The matrix is hashed by its bytes, so the slightest move counts as a change. The factor
    // below is odd and so loses no bits of that hash.
    const std::string_view pose(reinterpret_cast<const char*>(&item.matrix), sizeof item.matrix);
    return std::hash<std::string_view>{}(pose) * (2 * item.mesh->version() + 1) + item.submesh;
}

}  // namespace

const std::vector<DrawItem>& StillChunks::merge(const std::vector<DrawItem>& items) {
    merged_.clear();
    for (const DrawItem& item : items) {
        if (!isWorthMerging(item)) {
            merged_.push_back(item);
            continue;
        }
        // Rounded, so that the track's plane z = 0 runs through the middle of a row of chunks.
        const glm::ivec3 cell = glm::round(item.bounds.center() / kChunkSize);
        // Members must agree on material and shadow, since the merged item takes both from its
        // first member.
        const Key key{cell.x, cell.y, cell.z, item.material, item.options.castShadow};
        chunks_[key].members.push_back(&item);
    }

    // Member lists are cleared at the end of each call, so an empty one here means that nothing
    // fell into the chunk this time.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, chunk] : chunks_) {
        const DrawItem& first = *chunk.members.front();
        if (chunk.members.size() == 1) {
            merged_.push_back(first);
        } else {
            refresh(chunk);
            // The item points into the chunk itself, which a map never moves when others are added
            // or erased.
            merged_.push_back(
                {&chunk.mesh, 0, first.material, Mat4(1), chunk.mesh.bounds(), first.options});
        }
        chunk.members.clear();
    }
    return merged_;
}

void StillChunks::refresh(Chunk& chunk) {
    size_t fingerprint = 0;
    // A sum, so the same members in another order do not cause a rebuild.
    for (const DrawItem* member : chunk.members) fingerprint += fingerprintOf(*member);
    if (std::exchange(chunk.fingerprint, fingerprint) == fingerprint) return;

    chunk.mesh.clear();
    for (const DrawItem* member : chunk.members) {
        const Submesh unnamed{member->mesh->submeshes[member->submesh].indices};
        chunk.mesh.append(*member->mesh, unnamed, member->matrix);
    }
}

}  // namespace engine
