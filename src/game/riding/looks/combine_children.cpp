#include "game/riding/looks/combine_children.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/riding/looks/biketexturechange.h"

namespace game {
namespace {

/// Writes `convert` of each value of `src` to `dst`, from `offset` on.
template <class T, class Convert = std::identity>
void Copy(const std::vector<T>& src, std::vector<T>& dst, size_t offset, Convert convert = {}) {
    std::ranges::transform(src, dst.begin() + ptrdiff_t(offset), convert);
}

struct Batch {
    MaterialPtr material;
    std::vector<Tolvane::MeshInstance> instances;
};

/// Hides what it takes.
std::vector<Batch> takeParts(const Object& root) {
    std::vector<Batch> batches;
    const Mat4 toRoot = glm::inverse(root.matrix());
    for (MeshRenderer* part : root.findAllBelow<MeshRenderer>()) {
        if (!part->enabled() || !part->mesh || part->mesh->submeshes.empty()) continue;
        const std::vector<MaterialPtr>& materials = part->sharedMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot]) continue;
            auto batch = std::ranges::find(batches, materials[slot], &Batch::material);
            if (batch == batches.end()) batch = batches.insert(batch, {materials[slot]});
            batch->instances.push_back({part->mesh,
                                        std::min(slot, part->mesh->submeshes.size() - 1),
                                        toRoot * part->object().matrix()});
        }
        part->setEnabled(false);
    }
    return batches;
}

Object& addLiveryPart(Object& root) {
    Object& child = world().create("Combined mesh", &root);
    child.add<biketexturechange>();
    child.setTag("Changetex");
    return child;
}

}  // namespace

MeshPtr Tolvane::Combine(std::span<const MeshInstance> combines, bool /*generateStrips*/) {
    size_t vertexcount = 0;
    size_t indexCount = 0;
    for (const MeshInstance& part : combines) {
        if (!part.mesh) continue;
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

    uint32_t offset = 0;
    for (const auto& [mesh, subMeshIndex, transform] : combines) {
        if (!mesh) continue;
        const Mat4& matrix = transform;
        const glm::mat3 turn(glm::transpose(glm::inverse(matrix)));
        const auto CopyNormal = [&](const Vec3& normal) { return glm::normalize(turn * normal); };
        const auto CopyTangents = [&](const Vec4& t) { return Vec4(CopyNormal(t), t.w); };
        Copy(mesh->positions, merged->positions, offset,
             [&](const Vec3& point) { return transformPoint(matrix, point); });
        Copy(mesh->normals, merged->normals, offset, CopyNormal);
        Copy(mesh->tangents, merged->tangents, offset, CopyTangents);
        Copy(mesh->uv, merged->uv, offset);
        Copy(mesh->uv2, merged->uv2, offset);
        Copy(mesh->colors, merged->colors, offset);
        for (uint32_t index : mesh->submeshes[subMeshIndex].indices)
            triangles.push_back(index + offset);
        offset += uint32_t(mesh->positions.size());
    }
    return merged;
}

ENGINE_COMPONENT(CombineChildren);

void CombineChildren::describe(Schema& schema) {
    schema.field("generateTriangleStrips", generateTriangleStrips);
}

void CombineChildren::onStart() {
    const std::vector<Batch> batches = takeParts(object());
    for (const Batch& batch : batches) {
        Object& holder = batches.size() == 1 ? object() : addLiveryPart(object());
        MeshRenderer* renderer = holder.find<MeshRenderer>();
        if (!renderer) renderer = &holder.add<MeshRenderer>();
        renderer->mesh = Tolvane::Combine(batch.instances, generateTriangleStrips);
        renderer->materials = {batch.material};
        renderer->setEnabled(true);
    }
}

}  // namespace game
