/*
 * Draws one frame into a rectangle of the window: the world as the camera sees it, or plain navy
 * when there is no camera or the canvas hides the scene, and then the canvas on top. The world is
 * drawn into a picture off the screen and reaches the window through the smoothing step, so the
 * canvas comes after that and keeps its own edges. The viewport and the figures of the last draw
 * are kept for stats() and for picture() without an area.
 */
#include "engine/render/renderer.h"

#include "engine/base/heap.h"
#include "engine/render/camera.h"
#include "engine/render/gl/canvas_pass.h"
#include "engine/render/gl/smoothing.h"
#include "engine/render/gl/textures.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr Color kNavy{18 / 255.0f, 26 / 255.0f, 43 / 255.0f};

// A clear obeys the scissor box and not the viewport. The box therefore keeps the navy inside the
// viewport, while beginWindow has already made the rest of the window black.
void clearToNavy(const Viewport& viewport) {
    gl::beginWindow(viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(kNavy.r, kNavy.g, kNavy.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Auto is the one choice that depends on the renderer. Any setting but Off and Auto gets real
// multisampling, even on a software renderer.
gl::Smoothing::Method methodFor(Antialias antialias) {
    using enum gl::Smoothing::Method;
    if (antialias == Antialias::Off) return Plain;
    return antialias == Antialias::Auto && gl::isSoftwareRenderer() ? EdgeFilter : Multisample;
}

}  // namespace

struct Renderer::Passes {
    RenderStats drawWorld(const View& view);

    Antialias antialias;
    Viewport viewport;
    RenderStats stats;
    std::optional<gl::WorldPass> world;  // made when a camera first draws; the splash has none
    std::optional<gl::Smoothing> smoothing;
    gl::CanvasPass canvas;
};

RenderStats Renderer::Passes::drawWorld(const View& view) {
    if (!world) world.emplace();
    const glm::ivec2 size{viewport.width, viewport.height};
    // Storage is fixed in size, so a resize builds everything anew. Moving the viewport does not,
    // since its place matters only to present().
    if (!smoothing || smoothing->size() != size) smoothing.emplace(size, methodFor(antialias));
    const RenderStats drawn = world->draw(view, smoothing->framebuffer(), size);
    smoothing->present(viewport);
    return drawn;
}

// The software check asks OpenGL for the renderer's name, so a context must be current by now.
Renderer::Renderer(const RenderOptions& options) : passes_(std::make_unique<Passes>()) {
    passes_->antialias = options.antialias;
    if (gl::isSoftwareRenderer()) tuneHeapForSoftwareRenderer();
}

// Defined here because destroying the unique_ptr needs the complete Passes.
Renderer::~Renderer() = default;

void Renderer::draw(const Canvas& canvas, const Viewport& viewport) {
    // An empty viewport returns before anything is stored, so the viewport and figures of the
    // previous draw remain.
    if (viewport.width <= 0 || viewport.height <= 0) return;
    passes_->viewport = viewport;
    passes_->stats = {};
    // A scissor box left on would crop the clears that follow.
    glDisable(GL_SCISSOR_TEST);
    const Camera* camera = graphics().drawingCamera();
    if (camera && !canvas.hidesScene()) {
        passes_->stats = passes_->drawWorld(camera->view());
    } else {
        clearToNavy(viewport);
    }
    passes_->stats.drawCalls += passes_->canvas.draw(canvas);
    glReleaseShaderCompiler();  // it holds megabytes, and comes back when it is needed
}

// Makes the same choice as draw(), but leaves the stored viewport and figures alone. The world
// pass is made if need be, because the plan depends on the size of its shadow map.
RenderStats Renderer::count(const Canvas& canvas, const Viewport& viewport) {
    RenderStats stats;
    const Camera* camera = graphics().drawingCamera();
    if (camera && !canvas.hidesScene()) {
        if (!passes_->world) passes_->world.emplace();
        stats = passes_->world->count(camera->view());
    }
    stats.drawCalls += passes_->canvas.count(canvas, {viewport.width, viewport.height});
    return stats;
}

void Renderer::finish() {
    // Off the screen glFinish may return early, while reading a pixel never does.
    std::array<uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

const RenderStats& Renderer::stats() const {
    return passes_->stats;
}

Image Renderer::picture() const {
    return picture(passes_->viewport);
}

Image Renderer::picture(const Viewport& area) const {
    const auto [x, y, width, height] = area;
    // With four bytes a pixel, each row already meets OpenGL's default alignment of four, so there
    // is no padding to skip.
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    Image image{width, height, std::vector<uint8_t>(row * height)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL gives the bottom row first, and whatever alpha blending left behind.
    const auto top = image.pixels.begin();
    // Rows swap in pairs from the outside in. With a height of 5, row 0 swaps with 4 and 1 with 3,
    // and row 2 stays.
    for (int line = 0; line < height / 2; ++line) {
        std::swap_ranges(top + line * row, top + (line + 1) * row, top + (height - 1 - line) * row);
    }
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace engine
