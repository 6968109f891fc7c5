#pragma once

#include "engine/render/gl/handles.h"
#include "engine/render/gl/program.h"
#include "engine/render/shadow_casters.h"
#include "engine/render/sky.h"

namespace engine::gl {

/// The depths that the sun sees of a box that follows the view.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the map, leaving its own framebuffer bound. Gives the number of triangles drawn:
    /// with none, the map is not to be read.
    int draw(const std::vector<DrawItem>& items, const View& view, const Sky& sky);

    GLuint texture() const { return depths_; }
    const Mat4& toClip() const { return toClip_; }
    /// Texels along a side.
    int size() const { return size_; }

private:
    int size_;
    Mat4 toClip_{1};
    TextureHandle depths_;
    Framebuffer target_;
    Program program_;
    ShadowCasters casters_;
    VertexArray layout_;
    Buffer corners_;
};

}  // namespace engine::gl
