#pragma once

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {

/// A window and the renderer that draws the running game into it. Destroy the Engine first: its
/// meshes and textures have copies in this window's context.
class Display {
public:
    Display(const WindowOptions& window, const RenderOptions& render)
        : window_(window), renderer_(render) {}

    /// The game as the last tick left it; without `withInterface`, the world alone.
    void draw(bool withInterface = true);
    /// What draw would cost, counted without drawing.
    RenderStats count();
    /// What the last draw left in the whole window, the bars around the game's picture included.
    void savePicture(const std::string& file) const;

    Window& window() { return window_; }
    Renderer& renderer() { return renderer_; }

private:
    Window window_;
    Renderer renderer_;
};

}  // namespace engine
