#pragma once

#include <deque>

#include "engine/render/backdrop.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_casters.h"
#include "engine/render/still_pools.h"

namespace engine {

/// What one picture of the world is to draw, worked out without OpenGL, so that the same choices
/// serve the renderer and anyone who only counts what it would draw.
struct PicturePlan {
    const std::vector<DrawItem>* items = nullptr;      // also those out of view
    Mat4 toShadow{1};                                  // the sun's box, as clip space
    const std::vector<Vec3>* shadowCorners = nullptr;  // empty when the map is not drawn
    ViewBatches batches;
    std::vector<Batch> sky;

    bool hasShadows() const { return !shadowCorners->empty(); }
    /// The draw calls and triangles that drawing it costs.
    RenderStats cost() const;
};

/// Plans the pictures of the running Drawables.
class PicturePlanner {
public:
    /// `shadowSize` is the texels along a side of the shadow map. Good until the next call.
    const PicturePlan& plan(const View& view, int shadowSize);

private:
    /// Lets go of what the last scene made for its pictures, and of their copies on the driver's
    /// side: pools of its still things and joined meshes that no picture of the next will draw,
    /// which scene after scene would pile up.
    void forgetScene();
    /// Joins neighbouring see-through batches whose materials look alike, such as those of effects
    /// and of lamps' glow: they are copied into one mesh for the picture.
    void joinAlike(std::vector<Batch>& batches);

    DrawList list_;
    std::deque<Mesh> joined_;  // this picture's, kept for their memory
    StillPools pools_;
    uint64_t scene_ = 0;  // whose pictures these are, by World::sceneNumber
    ShadowCasters casters_;
    std::optional<Backdrop> backdrop_;
    PicturePlan plan_;
};

}  // namespace engine
