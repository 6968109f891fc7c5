#include "engine/terrain/batch.h"

namespace engine {

void addFace(Mesh& mesh, std::span<const Corner> corners) {
    // By the diagonals, which suits a warped quadrilateral and a triangle alike.
    const Vec3 area = glm::cross(corners[2].position - corners[0].position,
                                 corners.back().position - corners[1].position);
    if (glm::length(area) < 1e-6f) return;
    if (mesh.submeshes.empty()) mesh.submeshes.emplace_back();
    const auto first = uint32_t(mesh.positions.size());
    for (const Corner& corner : corners) {
        mesh.positions.push_back(corner.position);
        mesh.uv.push_back(corner.uv);
        mesh.colors.push_back(corner.color);
    }
    mesh.normals.resize(mesh.positions.size(), glm::normalize(area));
    std::vector<uint32_t>& indices = mesh.submeshes.front().indices;
    for (uint32_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

void Batch::add(const MaterialPtr& material, std::span<const Corner> face) {
    addFace(meshAt(face.front().position.x, material), face);
}

void Batch::add(const Prop& prop) {
    for (const Submesh& part : prop.mesh->submeshes) {
        meshAt(prop.position.x, materialNamed(part.material))
            .append(*prop.mesh, part, prop.matrix());
    }
}

void Batch::addBeam(const MaterialPtr& material, const Vec3& from, const Vec3& to, float width,
                    const Color& color) {
    if (from == to) return;
    const Vec3 along = glm::normalize(to - from);
    const Vec3 across =
        glm::normalize(glm::cross(along, std::abs(along.z) < 0.6f ? kForward : kUp));
    Vec3 edge = (across + glm::cross(along, across)) * (width / 2);
    for (int side = 0; side < 4; ++side) {
        const Vec3 next = glm::cross(along, edge);
        add(material, Quad{{{from + edge, {}, color},
                            {from + next, {}, color},
                            {to + next, {}, color},
                            {to + edge, {}, color}}});
        edge = next;
    }
}

void Batch::collect(DrawList& list, const Mat4& matrix, const DrawOptions& options) const {
    for (const auto& [number, parts] : stretches_) {
        const Vec3 middle = transformPoint(matrix, {(float(number) + 0.5f) * stretch_, 0, 0});
        if (std::abs(middle.x - list.view().position.x) > range_ + stretch_ / 2) continue;
        for (const Part& part : parts) list.add(part.mesh, *part.material, matrix, options);
    }
}

Mesh& Batch::meshAt(float x, const MaterialPtr& material) {
    std::vector<Part>& parts = stretches_[int(std::floor(x / stretch_))];
    const auto found = std::ranges::find(parts, material, &Part::material);
    if (found != parts.end()) return found->mesh;
    Part& part = parts.emplace_back();
    part.material = material;
    part.mesh.submeshes.push_back({{}, material->name});
    return part.mesh;
}

}  // namespace engine
