/*
 * Joins submeshes into one mesh in two passes. The first adds up vertices and indices, so that the
 * arrays can be sized once. The second copies each source behind the ones before it, moved into
 * the common space by its transform. Both passes skip a null mesh, so sizes and offsets agree.
 */
#include "game/riding/looks/tolvane.h"

#include <glm/matrix.hpp>

namespace game {
namespace {

// The offset moves by the mesh's vertex count, not by the length of `src`: an empty `src` leaves
// its stretch of `dst` at the zeros set by Combine. `src` must fit into what is left of `dst`.
template <class T, class Convert = std::identity>
void append(size_t vertexcount, std::span<const T> src, std::span<T> dst, size_t& offset,
            Convert convert = {}) {
    std::ranges::transform(src, dst.subspan(offset).begin(), convert);
    offset += vertexcount;
}

// The 3x3 part drops the translation, which must not shift a direction; normalizing then restores
// length 1.
Vec3 turned(const Mat4& transform, const Vec3& direction) {
    return glm::normalize(glm::mat3(transform) * direction);
}

}  // namespace

MeshPtr Tolvane::Combine(std::span<const MeshInstance> combines, bool /*generateStrips*/) {
    size_t vertexcount = 0;
    size_t indexCount = 0;
    for (const MeshInstance& part : combines) {
        if (!part.mesh) continue;
        // Counts the whole mesh even when one submesh is used, because the second pass copies
        // every vertex.
        vertexcount += part.mesh->positions.size();
        indexCount += part.mesh->submeshes.at(part.subMeshIndex).indices.size();
    }
    auto merged = std::make_shared<Mesh>();
    merged->name = "Combined Mesh";
    merged->positions.resize(vertexcount);
    merged->normals.resize(vertexcount, Vec3(0));
    merged->tangents.resize(vertexcount, Vec4(0));
    merged->uv.resize(vertexcount, Vec2(0));
    merged->uv2.resize(vertexcount, Vec2(0));
    merged->colors.resize(vertexcount, {0, 0, 0, 0});
    std::vector<uint32_t>& triangles = merged->submeshes.emplace_back().indices;
    triangles.reserve(indexCount);

    std::array<size_t, 6> offsets{};  // one for each attribute
    for (const auto& [mesh, subMeshIndex, transform] : combines) {
        if (!mesh) continue;
        for (uint32_t index : mesh->submeshes[subMeshIndex].indices) {
            // Must come before Copy moves offsets[0] on. If the meshes so far had 4 vertices,
            // index 0 becomes 4.
            triangles.push_back(index + uint32_t(offsets[0]));
        }
        const size_t count = mesh->positions.size();
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly.
        const Mat4 turn = glm::transpose(glm::inverse(transform));
        Copy(count, mesh->positions, merged->positions, offsets[0], transform);
        CopyNormal(count, mesh->normals, merged->normals, offsets[1], turn);
        CopyTangents(count, mesh->tangents, merged->tangents, offsets[2], turn);
        Copy(count, mesh->uv, merged->uv, offsets[3]);
        Copy(count, mesh->uv2, merged->uv2, offsets[4]);
        CopyColors(count, mesh->colors, merged->colors, offsets[5]);
    }
    return merged;
}

void Tolvane::Copy(size_t vertexcount, std::span<const Vec3> src, std::span<Vec3> dst,
                   size_t& offset, const Mat4& transform) {
    append(vertexcount, src, dst, offset,
           [&](const Vec3& point) { return transformPoint(transform, point); });
}

void Tolvane::CopyNormal(size_t vertexcount, std::span<const Vec3> src, std::span<Vec3> dst,
                         size_t& offset, const Mat4& transform) {
    append(vertexcount, src, dst, offset,
           [&](const Vec3& normal) { return turned(transform, normal); });
}

void Tolvane::CopyTangents(size_t vertexcount, std::span<const Vec4> src, std::span<Vec4> dst,
                           size_t& offset, const Mat4& transform) {
    // w is not part of the direction, so it is carried over unchanged.
    append(vertexcount, src, dst, offset,
           [&](const Vec4& tangent) { return Vec4(turned(transform, tangent), tangent.w); });
}

void Tolvane::Copy(size_t vertexcount, std::span<const Vec2> src, std::span<Vec2> dst,
                   size_t& offset) {
    append(vertexcount, src, dst, offset);
}

void Tolvane::CopyColors(size_t vertexcount, std::span<const Color> src, std::span<Color> dst,
                         size_t& offset) {
    append(vertexcount, src, dst, offset);
}

}  // namespace game
