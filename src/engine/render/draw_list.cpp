#include "engine/render/draw_list.h"

namespace engine {

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& matrix,
                   const DrawOptions& options) {
    const Bounds bounds = transformBounds(matrix, mesh.bounds());
    for (size_t part = 0; part < mesh.submeshes.size(); ++part) {
        addPart({&mesh, part, &material, matrix, bounds, options});
    }
}

void DrawList::add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                   const DrawOptions& options) {
    if (mesh.submeshes.empty()) return;
    const Bounds bounds = transformBounds(matrix, mesh.bounds());
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const size_t part = std::min(slot, mesh.submeshes.size() - 1);
        addPart({&mesh, part, materials[slot].get(), matrix, bounds, options});
    }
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
