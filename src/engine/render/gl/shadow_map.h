#pragma once

#include "engine/render/gl/meshes.h"
#include "engine/render/gl/program.h"
#include "engine/render/sky.h"

namespace engine::gl {

/// The depths that the sun sees of a box that follows the view.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the map, leaving its own framebuffer bound. False when nothing throws a shadow.
    bool draw(const std::vector<DrawItem>& items, const View& view, const Sky& sky,
              BatchDrawer& drawer);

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
};

}  // namespace engine::gl
