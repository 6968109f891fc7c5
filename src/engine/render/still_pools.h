#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/batches.h"

namespace engine {

/// Draws the still things of one material in one call for each way of drawing them (with or
/// without shadows; of large or small triangles) and band of distance (see bandOf). Each still
/// piece is copied once, moved into the world's space, into its material's pool; a picture then
/// lists the triangles of the pieces in view, near to far, so culling stays as fine as it was
/// piece by piece.
class StillPools {
public:
    /// What makes a piece: its mesh as it is now (a version is never given twice), which part of
    /// it, and where it stands, bit for bit.
    struct PieceKey {
        uint64_t meshVersion;
        size_t submesh;
        Mat4 matrix;

        bool operator==(const PieceKey& other) const;
    };
    using Spread = size_t (*)(const PieceKey&);
    static size_t spread(const PieceKey& key);

    /// `spread` only sorts pieces into the buckets of a hash table: pieces are told apart by all of
    /// their key, so that two that it gives one number are still both drawn.
    StillPools() = default;
    explicit StillPools(Spread spread) : spread_(spread) {}

    /// Starts a picture; now and then lets go of what has long been out of view.
    void begin();
    /// Replaces the batches of still things with one for each pool, way and band, where the nearest
    /// of them was. Call it for every list of a picture, then finish.
    void join(std::vector<Batch>& batches);
    /// Hands the pools' new lists to their meshes.
    void finish();

private:
    static constexpr size_t kWays = 4;
    static constexpr size_t kParts = kWays * kDistanceBands;

    struct Piece {
        std::vector<uint32_t> indices;  // into the pool's vertices
        size_t vertices = 0;
        uint64_t seen = 0;  // the last picture that showed it
    };
    struct Pool {
        explicit Pool(Spread spread) : pieces(0, spread) {}

        Mesh mesh;  // a submesh for each way and band, listing the pieces in view
        std::unordered_map<PieceKey, Piece, Spread> pieces;
        // For each submesh, the pieces that this picture and the last one list, in their order.
        // Only a list that differs is written out as indices; a piece stays where it is in the
        // table until the sweep, which never lets go of one that the last picture listed but with
        // its whole pool.
        std::array<std::vector<const Piece*>, kParts> listed;
        std::array<std::vector<const Piece*>, kParts> lastListed;
        uint64_t seen = 0;
    };

    /// The submesh of a pool that a batch joins.
    static size_t partOf(const Batch& batch);
    Piece& pieceOf(Pool& pool, const Batch& batch, const Mat4& matrix);
    void sweep();

    Spread spread_ = &StillPools::spread;
    std::map<const Material*, Pool> pools_;
    uint64_t picture_ = 0;
};

}  // namespace engine
