#pragma once

#include "engine/render/backdrop.h"
#include "engine/render/gl/surfaces.h"
#include "engine/render/still_chunks.h"

namespace engine::gl {

/// Draws what the running Drawables show: shadows, solids, the sky, then the see-through.
class WorldPass {
public:
    /// Fills the viewport of a framebuffer that has a depth buffer.
    RenderStats draw(const View& view, GLuint framebuffer, const Viewport& viewport);

private:
    const std::vector<DrawItem>& collect(const View& view);
    void drawAll(const std::vector<Batch>& batches, bool asSky = false);

    DrawList list_;
    StillChunks chunks_;
    std::optional<Backdrop> backdrop_;
    ShadowMap shadows_;
    Surfaces surfaces_;
    BatchDrawer drawer_;
};

}  // namespace engine::gl
