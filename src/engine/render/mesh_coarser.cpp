/*
 * Makes simpler copies of a mesh by merging vertices that lie in one cell of a grid and look
 * alike, then leaving out the triangles that collapse. Mesh::coarser() turns the allowed error
 * into one of a few cell sizes and keeps one result for each, tied to the mesh's version. A copy
 * that would spare too little is remembered as null, so the attempt is not repeated until the mesh
 * changes.
 */
#include <unordered_map>

#include <glm/common.hpp>

#include "engine/render/color_math.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kFinestStep = 0.04f;  // metres
// The cells are 0.04, 0.16, 0.64 and 2.56 metres wide.
constexpr float kStepGrowth = 4;
constexpr size_t kSteps = 4;
constexpr float kWorthKeeping = 0.85f;  // the share of the triangles left, at most

/// Vertices that fall in one cell and look alike become one: the same colour, nearly the same
/// facing and texture place, so that colours, creases and pictures stay where they were.
struct Likeness {
    glm::ivec3 cell;
    glm::ivec3 facing;
    glm::ivec2 place;
    uint32_t color;

    bool operator==(const Likeness&) const = default;
};

struct HashLikeness {
    size_t operator()(const Likeness& key) const {
        size_t hash = key.color;
        for (const int part : {key.cell.x, key.cell.y, key.cell.z, key.facing.x, key.facing.y,
                               key.facing.z, key.place.x, key.place.y}) {
            // Multiplying at each part makes the order count, so that cells such as (1, 2, 0) and
            // (2, 1, 0) tend to get different hashes.
            hash = hash * 1000003u ^ size_t(uint32_t(part));
        }
        return hash;
    }
};

uint32_t packed(const Color& color) {
    // Adding 0.5 rounds to the nearest byte, as the conversion cuts off the fraction: 0.5 becomes
    // 128. The clamp keeps brighter colours within a byte.
    const glm::u8vec4 bytes = glm::clamp(toVec4(color), 0.0f, 1.0f) * 255.0f + 0.5f;
    return uint32_t(bytes.r) | uint32_t(bytes.g) << 8 | uint32_t(bytes.b) << 16 |
           uint32_t(bytes.a) << 24;
}

std::shared_ptr<const Mesh> clustered(const Mesh& mesh, float cell) {
    auto coarse = std::make_shared<Mesh>();
    coarse->name = mesh.name;
    std::unordered_map<Likeness, uint32_t, HashLikeness> clusters;
    std::vector<uint32_t> clusterOf(mesh.positions.size());
    std::vector<float> members;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 normal = mesh.normals.empty() ? kUp : mesh.normals[i];
        const Vec2 uv = mesh.uv.empty() ? Vec2() : mesh.uv[i];
        const Color color = mesh.colors.empty() ? kWhite : mesh.colors[i];
        // floor keeps cells equally wide on both sides of zero: with 0.04 metre cells, -0.01 falls
        // in cell -1 and 0.01 in cell 0. Normals are told apart in steps of a half, texture places
        // in steps of 1/512.
        const Likeness key{glm::floor(mesh.positions[i] / cell), glm::round(normal * 2.0f),
                           glm::round(uv * 512.0f), packed(color)};
        const auto [found, isNew] = clusters.try_emplace(key, uint32_t(coarse->positions.size()));
        if (isNew) {
            coarse->positions.emplace_back();
            coarse->normals.emplace_back();
            // The first vertex of a cluster gives its uv and colour; position and normal are
            // summed below and averaged afterwards.
            coarse->uv.push_back(uv);
            coarse->colors.push_back(color);
            members.push_back(0);
        }
        const uint32_t index = clusterOf[i] = found->second;
        coarse->positions[index] += mesh.positions[i];
        coarse->normals[index] += normal;
        ++members[index];
    }
    for (size_t i = 0; i < coarse->positions.size(); ++i) {
        coarse->positions[i] /= members[i];
        const float length = glm::length(coarse->normals[i]);
        // Opposite normals can cancel out to zero, which has no direction to scale to a unit.
        coarse->normals[i] = length > 0 ? coarse->normals[i] / length : kUp;
    }

    size_t before = 0;
    size_t after = 0;
    for (const Submesh& part : mesh.submeshes) {
        // Added even if no triangle survives, so that submeshes keep their numbers and still match
        // a renderer's list of materials.
        Submesh& kept = coarse->submeshes.emplace_back(Submesh{{}, part.material});
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const uint32_t a = clusterOf[part.indices[i]];
            const uint32_t b = clusterOf[part.indices[i + 1]];
            const uint32_t c = clusterOf[part.indices[i + 2]];
            // A triangle with two corners in one cluster has no area left.
            if (a != b && b != c && c != a) kept.indices.insert(kept.indices.end(), {a, b, c});
        }
        before += part.indices.size();
        after += kept.indices.size();
    }
    // Of 100 triangles at most 85 may remain; with 90 left the full mesh is drawn instead.
    if (float(after) > kWorthKeeping * float(before)) return nullptr;
    return coarse;
}

}  // namespace

const Mesh& Mesh::coarser(float metres) const {
    // Skinned meshes stay whole because clusters carry no bone weights.
    if (metres < kFinestStep || !skin.empty()) return *this;
    coarser_.resize(kSteps);
    size_t step = 0;
    // Takes the widest cell not above `metres`: 1 gives 0.64, and anything from 2.56 up gives
    // 2.56.
    float cell = kFinestStep;
    while (step + 1 < kSteps && cell * kStepGrowth <= metres) ++step, cell *= kStepGrowth;
    Coarser& made = coarser_[step];
    // Remaking a step frees its former mesh, so a reference returned earlier must not be kept
    // across a change.
    if (made.version != version_) made = {version_, clustered(*this, cell)};
    return made.mesh ? *made.mesh : *this;
}

}  // namespace engine
