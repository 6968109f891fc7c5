#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// One draw call: copies of a submesh, all with one material.
struct Batch {
    const Mesh* mesh;
    size_t submesh;
    const Material* material;
    bool mirrored;
    bool shadowed;  // some copy lies where the shadow map reaches
    std::vector<Mat4> matrices;
};

struct ViewBatches {
    std::vector<Batch> solid;       // near to far, so that hidden pixels are never shaded
    std::vector<Batch> seeThrough;  // far to near
};

/// What a view shows of the items. `shadows` is the reach of the shadow map, or null.
ViewBatches batchForView(const std::vector<DrawItem>& items, const View& view,
                         const Frustum* shadows);
/// The items that throw a shadow into the shadow map.
std::vector<Batch> batchForShadows(const std::vector<DrawItem>& items, const Frustum& shadows);

}  // namespace engine
