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
    size_t band = 0;  // of a still batch: see bandOf
};

/// Still things of one material are joined into one call for each band of distance, each band
/// twice as deep as the one before it. A call is drawn where its nearest copy stands, so one for
/// all of them would fill far pixels before the near things that hide them. `distance` is the one
/// by which solids are sorted; past the last band, which spans kilometres, the copies stay in it.
inline constexpr size_t kDistanceBands = 16;
size_t bandOf(float distance);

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
