#pragma once

#include "engine/render/batches.h"
#include "engine/render/gl/handles.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// Issues the draw calls of batches with whatever program is in use, and counts them.
class BatchDrawer {
public:
    void draw(const Batch& batch);
    /// Sets a software renderer's threads to work on what has been drawn so far.
    void handOver();

    RenderStats stats;

private:
    Buffer matrices_;
    int unflushed_ = 0;  // triangles
};

}  // namespace engine::gl
