#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Whatever spans less of the view's height than this, about two pixels, is left out.
inline constexpr float kSmallestShare = 2 * kPixelShare;

/// One draw call: copies of a submesh, all with one material.
struct Batch {
    const Mesh* mesh;
    size_t submesh;
    const Material* material;
    bool mirrored;
    bool shadowed;  // some copy lies where the shadow map reaches
    std::vector<Mat4> matrices;
    bool fine = false;  // even the nearest copy has small triangles on the screen
    bool still = false;
};

/// Solids go from near to far, so that hidden pixels are never shaded. Those of small triangles
/// hide little and come last: a software renderer sets them up while it fills the others' many
/// pixels.
struct ViewBatches {
    std::vector<Batch> coarse;
    std::vector<Batch> fine;
    std::vector<Batch> seeThrough;  // far to near
};

/// What a view shows of the items. `shadows` is the reach of the shadow map, or null.
ViewBatches batchForView(const std::vector<DrawItem>& items, const View& view,
                         const Frustum* shadows);

}  // namespace engine
