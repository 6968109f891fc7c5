#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

/// The part of a window that shows the game, in the window's pixels from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// The largest centred area of a surface that has the picture's shape.
Viewport letterbox(glm::ivec2 picture, glm::ivec2 surface);

struct WindowOptions {
    std::string title;
    int width = 1280;  // of the window at first
    int height = 720;
    /// Of the game's picture, which the window shows as large as it can with black bars around it.
    /// By default the window's first size.
    glm::ivec2 picture{};
    bool fullscreen = false;
    bool offscreen = false;  // draws with no display, for scripts and tests
    std::string iconFile;    // a PNG, or empty
};

/// A window and its OpenGL ES 3 context, current on the thread that made it. The window has no
/// depth buffer: the renderer draws the world into a framebuffer of its own, which has one, and
/// only copies the picture and draws the interface, with no depth test, onto the window's.
class Window {
public:
    /// No display, or no OpenGL ES 3, is a FatalError.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Follows the window's size; what lies outside it are the bars.
    Viewport viewport() const;
    /// The whole window, bars and all.
    Viewport surface() const;
    /// From a mouse event's coordinates to the picture's pixels, counted from the bottom left.
    Vec2 toScreen(const Vec2& windowPoint) const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2 size() const;

    bool isMinimized() const;
    void toggleFullscreen();

    /// Shows what was drawn. Where the display can pace it, this waits for the next refresh.
    void swap();

private:
    struct Video;

    glm::ivec2 pixelSize() const;

    glm::ivec2 picture_;
    std::unique_ptr<Video> video_;
};

/// Fails as a Window would with no display to show it on. Asked before the game loads anything, so
/// that the player reads that first, and not what the sound system says of a missing device.
void requireDisplay();

/// Stops the display from dimming and the screen saver from starting.
void setKeepAwake(bool keepAwake);

}  // namespace engine
