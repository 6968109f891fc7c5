#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "game/core/game.h"

namespace game {

/// Merges meshes.
struct Tolvane {
    struct MeshInstance {
        MeshPtr mesh;
        size_t subMeshIndex = 0;
        Mat4 transform{1};  // into the space of the merged mesh
    };

    /// One mesh of one triangle list, whatever `generateStrips` says. What a source lacks is zero.
    static MeshPtr Combine(std::span<const MeshInstance> combines, bool generateStrips);

    // Each writes `src` to `dst` from `offset` on, and then moves that on by `vertexcount`, so that
    // the attributes stay in step where a mesh lacks one.
    static void Copy(size_t vertexcount, std::span<const Vec3> src, std::span<Vec3> dst,
                     size_t& offset, const Mat4& transform);
    static void CopyNormal(size_t vertexcount, std::span<const Vec3> src, std::span<Vec3> dst,
                           size_t& offset, const Mat4& transform);
    static void CopyTangents(size_t vertexcount, std::span<const Vec4> src, std::span<Vec4> dst,
                             size_t& offset, const Mat4& transform);
    static void Copy(size_t vertexcount, std::span<const Vec2> src, std::span<Vec2> dst,
                     size_t& offset);
    static void CopyColors(size_t vertexcount, std::span<const Color> src, std::span<Color> dst,
                           size_t& offset);
};

}  // namespace game
