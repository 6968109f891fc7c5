#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sky.h"

namespace engine {

/// The clip space of the sun's view of a box just ahead of the camera, for a map `size` texels
/// wide.
Mat4 sunBox(const View& view, const Sky& sky, int size);

/// Sifts out the triangles that leave a mark on the shadow map, so that one short draw call fills
/// it. Three in four leave none, and a software renderer is far slower to find that out.
class ShadowCasters {
public:
    /// Three corners for each triangle, in the clip space of a map `size` texels wide; good until
    /// the next call.
    const std::vector<Vec3>& sift(const std::vector<DrawItem>& items, const Mat4& toClip, int size);

private:
    void add(const DrawItem& item, const Mat4& toTexels, float size);

    std::vector<Vec3> moved_;  // the vertices of the item in hand
    std::vector<Vec3> corners_;
};

}  // namespace engine
