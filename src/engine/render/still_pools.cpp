#include "engine/render/still_pools.h"

namespace engine {
namespace {

/// Every so many pictures the pools let go of the pieces that have not been drawn in as many: a
/// piece goes 61 to 119 pictures after it was last in view.
constexpr uint64_t kSweepEvery = 60;
/// A pool keeps this many vertices of forgotten pieces, or a quarter as many as it uses, before it
/// starts afresh: the driver's buffer holds memory for every one of them.
constexpr size_t kLeastWaste = 4000;

std::string_view bytesOf(const Mat4& matrix) {
    return {reinterpret_cast<const char*>(&matrix), sizeof matrix};
}

Mesh emptyPool(size_t parts) {
    Mesh mesh;
    for (size_t part = 0; part < parts; ++part)
        mesh.submeshes.push_back({{}, std::to_string(part)});
    return mesh;
}

/// Copies the vertices that `indices` use into `pool` and gives their new indices.
std::vector<uint32_t> copyInto(Mesh& pool, const Mesh& mesh, std::vector<uint32_t> indices,
                               const Mat4& matrix) {
    // Appended to a submesh of its own, then taken out of it, so that only the vertices stay.
    pool.append(mesh, {std::move(indices), ""}, matrix);
    std::vector<uint32_t> moved = std::move(pool.submeshes.back().indices);
    pool.submeshes.pop_back();
    return moved;
}

}  // namespace

bool StillPools::PieceKey::operator==(const PieceKey& other) const {
    return meshVersion == other.meshVersion && submesh == other.submesh &&
           bytesOf(matrix) == bytesOf(other.matrix);
}

size_t StillPools::spread(const PieceKey& key) {
    return std::hash<std::string_view>{}(bytesOf(key.matrix)) * (2 * key.meshVersion + 1) +
           key.submesh;
}

size_t StillPools::partOf(const Batch& batch) {
    const size_t way = size_t(batch.shadowed) + 2 * size_t(batch.fine);
    return way + kWays * batch.band;
}

StillPools::Piece& StillPools::pieceOf(Pool& pool, const Batch& batch, const Mat4& matrix) {
    const auto [found, isNew] =
        pool.pieces.try_emplace({batch.mesh->version(), batch.submesh, matrix});
    Piece& piece = found->second;
    if (isNew) {
        const size_t before = pool.mesh.positions.size();
        piece.indices =
            copyInto(pool.mesh, *batch.mesh, batch.mesh->submeshes[batch.submesh].indices, matrix);
        piece.vertices = pool.mesh.positions.size() - before;
    }
    piece.seen = picture_;
    return piece;
}

void StillPools::begin() {
    for (auto& [material, pool] : pools_) pool.mesh.dropHandedOver();
    if (++picture_ % kSweepEvery == 0) sweep();
}

void StillPools::join(std::vector<Batch>& batches) {
    std::map<std::pair<const Material*, size_t>, bool> placed;  // whose batch is in the list
    std::vector<Batch> joined;
    for (Batch& batch : batches) {
        if (!batch.still) {
            joined.push_back(std::move(batch));
            continue;
        }
        auto [entry, isNew] = pools_.try_emplace(batch.material, spread_);
        Pool& pool = entry->second;
        if (isNew) pool.mesh = emptyPool(kParts);
        pool.seen = picture_;
        const size_t part = partOf(batch);
        for (const Mat4& matrix : batch.matrices) {
            pool.listed[part].push_back(&pieceOf(pool, batch, matrix));
        }
        if (!std::exchange(placed[{batch.material, part}], true)) {
            joined.push_back({&pool.mesh,
                              part,
                              batch.material,
                              false,
                              batch.shadowed,
                              {Mat4(1)},
                              batch.fine,
                              true,
                              batch.band});
        }
    }
    batches = std::move(joined);
}

void StillPools::finish() {
    for (auto& [material, pool] : pools_) {
        bool changed = false;
        for (size_t part = 0; part < kParts; ++part) {
            if (pool.listed[part] != pool.lastListed[part]) {
                std::vector<uint32_t>& indices = pool.mesh.submeshes[part].indices;
                indices.clear();
                for (const Piece* piece : pool.listed[part]) {
                    indices.insert(indices.end(), piece->indices.begin(), piece->indices.end());
                }
                changed = true;
            }
            std::swap(pool.listed[part], pool.lastListed[part]);
            pool.listed[part].clear();
        }
        if (changed) pool.mesh.markIndicesChanged();
    }
}

// Forgotten pieces leave their vertices behind until a pool wastes more than it uses. Then it
// starts afresh, and this picture copies what it shows again: once its vertices are on the
// driver's side the pool holds no copy of its own to compact.
void StillPools::sweep() {
    const auto isForgotten = [&](uint64_t seen) { return seen + kSweepEvery < picture_; };
    std::erase_if(pools_, [&](const auto& entry) {
        const Pool& pool = entry.second;
        if (isForgotten(pool.seen)) return true;
        size_t used = 0;
        for (const auto& [key, piece] : pool.pieces) {
            if (!isForgotten(piece.seen)) used += piece.vertices;
        }
        return pool.mesh.vertexCount() - used > std::max(used / 4, kLeastWaste);
    });
    for (auto& [material, pool] : pools_) {
        std::erase_if(pool.pieces,
                      [&](const auto& entry) { return isForgotten(entry.second.seen); });
    }
}

}  // namespace engine
