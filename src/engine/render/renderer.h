#pragma once

#include "engine/platform/window.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;

/// Auto smooths edges by multisampling on a GPU, and by a cheaper filter on a software renderer.
enum class Antialias { Auto, On, Off };

struct RenderOptions {
    Antialias antialias = Antialias::Auto;
};

/// Of one picture, its shadows included. Only the world's triangles are counted.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the world and then the 2D canvas. It needs a current OpenGL ES 3 context all its life.
class Renderer {
public:
    explicit Renderer(const RenderOptions& options = {});
    ~Renderer();

    /// The bars around the viewport are black.
    void draw(const Canvas& canvas, const Viewport& viewport);
    /// What draw would cost at that size, culling and all, without drawing a pixel.
    RenderStats count(const Canvas& canvas, const Viewport& viewport);
    /// Waits until the picture is complete, for timing.
    void finish();

    const RenderStats& stats() const;
    /// The viewport of the last picture, or another part of the window. Ask before the window
    /// shows it.
    Image picture() const;
    Image picture(const Viewport& area) const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace engine
