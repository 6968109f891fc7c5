#pragma once

#include "engine/render/gl/handles.h"
#include "engine/render/gl/program.h"
#include "engine/render/picture_plan.h"

namespace engine::gl {

/// The depths that the sun sees of a box that follows the view.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the map of a picture that has shadows, leaving its own framebuffer bound.
    void draw(const PicturePlan& plan);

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
    VertexArray layout_;
    Buffer corners_;
};

}  // namespace engine::gl
