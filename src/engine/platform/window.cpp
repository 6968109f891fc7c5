#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// With no display SDL settles for a driver that shows nothing, and a player would stare at a
/// silent terminal. Those drivers are accepted only for an offscreen window, or when the player
/// names one.
bool fellBackToBlindDriver(const WindowOptions& options) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !options.offscreen && !(named && *named);
}

/// Whether the Wayland library has anywhere to look for a compositor. With no login session it has
/// no runtime folder, and it says so on standard error before the game can say there is no display.
bool waylandCanConnect() {
    const auto isAbsolute = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && value[0] == '/';
    };
    return SDL_getenv("WAYLAND_SOCKET") || isAbsolute("WAYLAND_DISPLAY") ||
           isAbsolute("XDG_RUNTIME_DIR");
}

/// Names every driver in SDL's own order but Wayland, which SDL would otherwise try unasked.
void leaveOutWayland() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

void chooseHints(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!options.offscreen) {
        const char* named = SDL_getenv("SDL_VIDEODRIVER");
        if (!(named && *named) && !waylandCanConnect()) leaveOutWayland();
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads events here, so SDL must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

/// Starts SDL's video, or fails with the player's message when there is no display to show it on.
void startVideo(const WindowOptions& options) {
    chooseHints(options);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !fellBackToBlindDriver(options)) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError(
        "There is no display to open a window on. Start the game from a graphical desktop.");
}

SDL_Window* createWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn off the screen

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
}

void setIcon(SDL_Window* window, const std::string& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) return logWarning("Cannot read the icon {}: {}", file, IMG_GetError());
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

Viewport letterbox(glm::ivec2 picture, glm::ivec2 surface) {
    const Vec2 scales = Vec2(surface) / Vec2(picture);
    const Vec2 scaled = Vec2(picture) * std::min(scales.x, scales.y);
    const int width = std::max(1, int(std::lround(scaled.x)));
    const int height = std::max(1, int(std::lround(scaled.y)));
    return {(surface.x - width) / 2, (surface.y - height) / 2, width, height};
}

/// Apart from the Window, so that a constructor that fails half way still cleans up.
struct Window::Video {
    bool started = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Video() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (started && !context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options)
    : picture_(options.picture == glm::ivec2{} ? glm::ivec2{options.width, options.height}
                                               : options.picture) {
    video_ = std::make_unique<Video>();
    startVideo(options);
    video_->started = true;
    video_->window = createWindow(options);
    if (video_->window) video_->context = SDL_GL_CreateContext(video_->window);
    if (!video_->context) {
        throw FatalError(
            fmt::format("Cannot open a window with OpenGL ES 3 graphics: {}", SDL_GetError()));
    }
    // From here on the graphics driver stays loaded. Unloading it orphans what it has allocated,
    // which the leak checker reports with no name to suppress it by.
    SDL_GL_LoadLibrary(nullptr);
    if (options.offscreen) return;

    if (!options.iconFile.empty()) setIcon(video_->window, options.iconFile);
    SDL_SetWindowMinimumSize(video_->window, picture_.x / 4, picture_.y / 4);
    // Where it can, a late picture is shown at once rather than a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Viewport Window::viewport() const {
    return letterbox(picture_, pixelSize());
}

Viewport Window::surface() const {
    const glm::ivec2 size = pixelSize();
    return {0, 0, size.x, size.y};
}

Vec2 Window::toScreen(const Vec2& windowPoint) const {
    const Viewport view = viewport();
    const Vec2 window = size();
    const Vec2 pixel = Vec2(windowPoint.x, window.y - windowPoint.y) * Vec2(pixelSize()) / window;
    return (pixel - Vec2(view.x, view.y)) * Vec2(picture_) / Vec2(view.width, view.height);
}

Vec2 Window::size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(video_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(video_->window, &size.x, &size.y);
    return size;
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(video_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(video_->window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(video_->window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::swap() {
    SDL_GL_SwapWindow(video_->window);
}

void requireDisplay() {
    startVideo({});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
