#pragma once

#include <array>

#include "engine/render/canvas.h"
#include "engine/render/gl/glyph_atlas.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/textures.h"

namespace engine::gl {

/// Draws canvases. Edges and letters are put on the viewport's own pixels, so they stay sharp in a
/// window of any size.
class CanvasPass {
public:
    CanvasPass();

    /// Draws over the present viewport and gives the number of draw calls. Expects the depth test
    /// and culling off and texture unit 0 active; leaves blending and the scissor test off.
    int draw(const Canvas& canvas);
    /// The draw calls that draw would make on a viewport of that size, in pixels.
    int count(const Canvas& canvas, Vec2 size);

private:
    struct Vertex {
        Vec2 position;  // the viewport's pixels from its top left
        Vec2 uv;
        Color color;
    };
    /// What the quads of one draw call share.
    struct State {
        const Texture* texture = nullptr;  // null for the glyph atlas
        bool blended = true;
        std::optional<Rect> clip{};
        Sampling sampling = Sampling::Screen;

        bool operator==(const State&) const = default;
    };

    State stateOf(const Canvas::Item& item, const Canvas::Picture& picture) const;
    static State stateOf(const Canvas::Item& item, const Canvas::Text&) {
        return {.clip = item.clip};
    }
    void setZoom(Vec2 size);
    void add(const Canvas::Item& item, const Canvas::Picture& picture);
    void add(const Canvas::Item& item, const Canvas::Text& text);
    /// The corners go top left, top right, bottom left, bottom right.
    void addQuad(const std::array<Vec2, 4>& corners, const Rect& source, const Color& color);
    Vec2 toViewport(const Canvas::Item& item, const Vec2& point) const;
    void use(const State& state);
    void flush();

    Program program_;
    VertexArray layout_;
    Buffer buffer_;
    GlyphAtlas atlas_;
    Texture white_{"white", Image{1, 1, {255, 255, 255, 255}}};

    glm::ivec4 viewport_{};
    Vec2 zoom_{1};  // the viewport's pixels to one of the screen's
    State state_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
