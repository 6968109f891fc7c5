/*
 * Builds and changes the vertex arrays of a mesh and keeps count of its changes, so that whatever
 * is derived from them can tell when it is stale. Each change ends in new version numbers, and
 * bounds() is worked out again only after one. A mesh that only grows can let its first vertices
 * go once the driver holds them; indices go on counting from the first vertex of all, so sizes of
 * arrays and vertex numbers then differ by firstVertex_.
 */
#include "engine/render/mesh.h"

#include <atomic>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr uint32_t kNotCopied = ~0u;

Vec3 unitOrUp(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

}  // namespace

uint64_t Mesh::nextVersion() {
    // One counter serves all meshes, and the first number given out is 1, so the 0 in a fresh
    // handedOverEpoch_ or Coarser matches no mesh.
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

void Mesh::markChanged() {
    // The coarser copies need no clearing here: each remembers the version it was made from.
    version_ = indicesVersion_ = vertexEpoch_ = nextVersion();
    bounds_.reset();
}

const Bounds& Mesh::bounds() const {
    if (bounds_) return *bounds_;
    // The box starts at a point of the mesh, since starting at zero would draw the origin into it.
    Bounds box = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vec3& point : positions) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return bounds_.emplace(box);
}

void Mesh::append(const Mesh& other, const Submesh& part, const Mat4& matrix) {
    auto target = std::ranges::find(submeshes, part.material, &Submesh::material);
    if (target == submeshes.end()) target = submeshes.insert(target, {{}, part.material});
    // Arrays that were left empty are filled up first, so that the vertices pushed below get the
    // same place in each.
    normals.resize(positions.size(), kUp);
    uv.resize(positions.size());
    colors.resize(positions.size());

    // The inverse transpose keeps normals upright on their surface under uneven scale: scaled by
    // (2, 1, 1), the normal (1, 1, 0) turns to (0.5, 1, 0) before it is made a unit again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<uint32_t> copies(other.positions.size(), kNotCopied);
    const size_t first = target->indices.size();
    for (const uint32_t index : part.indices) {
        if (copies[index] == kNotCopied) {
            // Taken before the push, and counting the vertices let go of: with 100 gone and 20 in
            // the arrays, the new one is number 120.
            copies[index] = uint32_t(vertexCount());
            positions.push_back(transformPoint(matrix, other.positions[index]));
            normals.push_back(
                other.normals.empty() ? kUp : unitOrUp(normalMatrix * other.normals[index]));
            uv.push_back(other.uv.empty() ? Vec2() : other.uv[index]);
            colors.push_back(other.colors.empty() ? kWhite : other.colors[index]);
        }
        target->indices.push_back(copies[index]);
    }
    // A mirroring matrix turns fronts into backs, so two corners of each new triangle change
    // places. Triangles before `first` were already there and stay as they are.
    if (mirrors(matrix)) {
        auto& indices = target->indices;
        for (size_t i = first; i + 2 < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 1]);
    }
    const uint64_t epoch = vertexEpoch_;  // the vertices that were there are as they were
    markChanged();
    // With the old epoch back, a count given to handedOver() before this call still holds, and
    // dropHandedOver() can act on it.
    vertexEpoch_ = epoch;
}

void Mesh::addQuad(const std::array<Vec3, 4>& corners, const Color& color, const Rect& frame) {
    if (submeshes.empty()) submeshes.emplace_back();
    const auto first = uint32_t(positions.size());
    // Two triangles share the corners 0 and 2: a second quad, with first = 4, adds 4, 5, 6 and 4,
    // 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) submeshes[0].indices.push_back(first + corner);
    positions.insert(positions.end(), corners.begin(), corners.end());
    colors.insert(colors.end(), 4, color);
    const float right = frame.x + frame.width;
    const float bottom = frame.y + frame.height;
    uv.insert(uv.end(), {{frame.x, frame.y}, {right, frame.y}, {right, bottom}, {frame.x, bottom}});
    markChanged();
}

void Mesh::clear() {
    const auto clearAll = [](auto&... arrays) { (arrays.clear(), ...); };
    clearAll(positions, normals, tangents, uv, uv2, colors, skin, bindPoses);
    // The submeshes stay with their material names, so a refill finds them again in the same
    // order.
    for (Submesh& part : submeshes) part.indices.clear();
    firstVertex_ = 0;
    markChanged();
}

void Mesh::dropHandedOver() {
    if (handedOverEpoch_ != vertexEpoch_ || handedOver_ <= firstVertex_) return;
    // With firstVertex_ 100, 400 vertices in the arrays and 300 handed over, 200 are dropped;
    // firstVertex_ becomes 300 and vertexCount() stays 500.
    const size_t dropped = std::min(handedOver_, vertexCount()) - firstVertex_;
    // Copied rather than erased, so that the room they took is given back too.
    const auto dropFront = [&](auto&... arrays) {
        ((arrays = {arrays.begin() + ptrdiff_t(std::min(dropped, arrays.size())), arrays.end()}),
         ...);
    };
    dropFront(positions, normals, tangents, uv, uv2, colors, skin);
    firstVertex_ += dropped;
    bounds_.reset();
}

void Mesh::handedOver(size_t count) const {
    handedOver_ = count;
    // The count holds for this epoch only; after a markChanged() it no longer lets anything be
    // dropped.
    handedOverEpoch_ = vertexEpoch_;
}

void Mesh::shrink() {
    const auto shrinkAll = [](auto&... arrays) { (arrays.shrink_to_fit(), ...); };
    shrinkAll(positions, normals, uv, colors);
    for (Submesh& part : submeshes) part.indices.shrink_to_fit();
}

Bounds transformBounds(const Mat4& matrix, const Bounds& bounds) {
    const Vec3 center = transformPoint(matrix, bounds.center());
    const Vec3 half = bounds.size() * 0.5f;
    Vec3 reach{};
    // Each axis of the box adds its reach without its sign. Half sizes (1, 2, 3) turned a quarter
    // about z give (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool mirrors(const Mat4& matrix) {
    // A scale of (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1, which is just a half turn.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace engine
