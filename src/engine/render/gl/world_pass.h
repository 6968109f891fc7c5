#pragma once

#include "engine/render/gl/meshes.h"
#include "engine/render/gl/surfaces.h"

namespace engine::gl {

/// Draws what the running Drawables show: shadows, solids and sky, then the see-through.
class WorldPass {
public:
    WorldPass();

    /// Fills a framebuffer that has a depth buffer.
    RenderStats draw(const View& view, GLuint framebuffer, glm::ivec2 size);
    /// What draw would cost, without drawing.
    RenderStats count(const View& view);

private:
    void warmUp(const std::vector<DrawItem>& items, bool hasShadows);
    void drawAll(const std::vector<Batch>& batches, bool asSky = false);

    Mesh speck_;  // has no area
    PicturePlanner planner_;
    ShadowMap shadows_;
    Surfaces surfaces_;
    BatchDrawer drawer_;
};

}  // namespace engine::gl
