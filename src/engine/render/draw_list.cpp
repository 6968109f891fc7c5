/*
 * Collects the submeshes of one picture as items that point to their meshes and materials. begin
 * stores the view and must come before any add, because the choice of a coarser mesh depends on
 * where the eye is. Both forms of add take the bounds from the full mesh, choose the copy to draw
 * and pass its parts to addPart.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

namespace engine {

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& matrix,
                   const DrawOptions& options) {
    const Bounds bounds = transformBounds(matrix, mesh.bounds());
    const Mesh& drawn = shown(mesh, matrix, bounds, options);
    for (size_t part = 0; part < drawn.submeshes.size(); ++part) {
        addPart({&drawn, part, &material, matrix, bounds, options});
    }
}

void DrawList::add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                   const DrawOptions& options) {
    // Without submeshes, size() - 1 below would wrap around to a huge index.
    if (mesh.submeshes.empty()) return;
    const Bounds bounds = transformBounds(matrix, mesh.bounds());
    const Mesh& drawn = shown(mesh, matrix, bounds, options);
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        // With 2 submeshes and 4 materials, slots 1, 2 and 3 all draw submesh 1.
        const size_t part = std::min(slot, drawn.submeshes.size() - 1);
        addPart({&drawn, part, materials[slot].get(), matrix, bounds, options});
    }
}

const Mesh& DrawList::shown(const Mesh& mesh, const Mat4& matrix, const Bounds& bounds,
                            const DrawOptions& options) const {
    if (!options.coarsen) return mesh;
    const Vec3& eye = view_.position;
    const float distance = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
    const float pixel = distance * 2 * view_.halfExtent().y * kPixelShare;  // metres
    const float scale = std::max(
        {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
    // Dividing by the largest scale turns metres into the mesh's own units; the lower limit avoids
    // dividing by zero.
    return mesh.coarser(pixel / std::max(scale, 1e-6f));
}

void DrawList::addPart(const DrawItem& item) {
    const bool shows = item.material && item.material->color.a > 0;
    if (shows && !item.mesh->submeshes[item.submesh].indices.empty()) items_.push_back(item);
}

void DrawList::begin(const View& view) {
    view_ = view;
    items_.clear();
}

}  // namespace engine
