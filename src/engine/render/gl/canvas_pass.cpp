/*
 * Turns a canvas into textured triangles in the viewport's pixels and draws them in as few calls
 * as the item order allows. Each item first announces its state, which flushes the waiting quads
 * if it differs, and then adds its own; a last flush sends the rest. The viewport and zoom must be
 * set before items are added, since positions, letter sizes and sampling depend on them. Counting
 * walks the same states without drawing, so a change to the batching must be made in both places.
 */
#include "engine/render/gl/canvas_pass.h"

#include "engine/platform/screen.h"

namespace engine::gl {
namespace {

// Maps pixels with y down to clip space with y up: in a viewport of 800 by 600, (200, 150) becomes
// (-0.5, 0.5).
constexpr auto kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 viewport;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4((position / viewport * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr auto kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vColor;
})";

// Also serves for texture rectangles, so positions and texture coordinates pair up by index.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    return {{{rect.x, rect.y}, {right, rect.y}, {rect.x, bottom}, {right, bottom}}};
}

// The matrix is stored by columns, so these two entries are zero while both axes stay parallel to
// the screen's. Scaling and mirroring do not count as turning.
bool isTurned(const Mat4& matrix) {
    return matrix[0].y != 0 || matrix[1].x != 0;
}

}  // namespace

CanvasPass::CanvasPass() : program_(kVertexShader, kFragmentShader) {
    // The vertex array remembers which buffer feeds each attribute, but not the array buffer
    // binding itself; draw therefore binds the buffer again before it is filled.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    setAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    setAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

int CanvasPass::draw(const Canvas& canvas) {
    std::vector<const Texture*> textures;
    for (const Canvas::Item& item : canvas.items()) {
        const auto* picture = std::get_if<Canvas::Picture>(&item.content);
        if (picture) textures.push_back(picture->texture.get());
    }
    uploadTextures(std::move(textures), Sampling::Screen);

    // Writes four integers from here on: x, y, width and height.
    glGetIntegerv(GL_VIEWPORT, &viewport_.x);
    const Vec2 size(viewport_[2], viewport_[3]);
    setZoom(size);
    program_.use();
    program_.set("viewport", size);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The source is added as it is because its colours are already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    drawCalls_ = 0;
    for (const Canvas::Item& item : canvas.items()) {
        std::visit([&](const auto& content) { add(item, content); }, item.content);
    }
    flush();

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return drawCalls_;
}

// As draw goes, but only noting where it would flush. A glyph atlas that fills up costs one call
// more, which a count does not foresee: it happens once in a long while.
int CanvasPass::count(const Canvas& canvas, Vec2 size) {
    // The choice of sampling in stateOf depends on the zoom, so it must be set first.
    setZoom(size);
    int calls = 0;
    std::optional<State> current;
    bool pending = false;  // quads wait for the next flush
    for (const Canvas::Item& item : canvas.items()) {
        std::visit(
            [&](const auto& content) {
                const State state = stateOf(item, content);
                // A change of state costs a call only if quads are waiting. Picture, text, picture
                // gives 3 calls, or 2 if the text has no letters and the pictures differ in state.
                if (current != state && pending) ++calls, pending = false;
                current = state;
                if constexpr (std::is_same_v<decltype(content), const Canvas::Text&>) {
                    pending = pending || !content.letters.empty();
                } else {
                    pending = true;
                }
            },
            item.content);
    }
    return calls + int(pending);
}

void CanvasPass::setZoom(Vec2 size) {
    zoom_ = size / Vec2(screenWidth(), screenHeight());
}

CanvasPass::State CanvasPass::stateOf(const Canvas::Item& item,
                                      const Canvas::Picture& picture) const {
    const Texture& texture = picture.texture ? *picture.texture : white_;
    // True when the picture is drawn at less than half its texels both ways. A source 512 texels
    // wide on an area of 100 at zoom 1.5 passes the first test, as 300 is less than 512.
    const bool shrunk = 2 * item.area.width * zoom_.x < picture.source.width * texture.width() &&
                        2 * item.area.height * zoom_.y < picture.source.height * texture.height();
    return {&texture, !item.isOpaque(), item.clip, shrunk ? Sampling::Shrunk : Sampling::Screen};
}

void CanvasPass::add(const Canvas::Item& item, const Canvas::Picture& picture) {
    use(stateOf(item, picture));
    std::array<Vec2, 4> corners = cornersOf(item.area);
    for (Vec2& corner : corners) {
        corner = toViewport(item, corner);
        // Corners are rounded rather than sizes, so areas that share an edge still meet: both put
        // an edge at 10.4 on 10.
        if (!isTurned(item.matrix)) corner = glm::floor(corner + 0.5f);
    }
    addQuad(corners, picture.source, item.color);
}

void CanvasPass::add(const Canvas::Item& item, const Canvas::Text& text) {
    use(stateOf(item, text));
    // Glyphs are made at their final pixel size: text of 24 at a zoom of 1.5 under a matrix that
    // doubles it asks for 72. The axes below are normalized so that this scale is not applied
    // twice.
    const float zoom = zoom_.y * glm::length(Vec2(item.matrix[1]));
    const Vec2 right = glm::normalize(Vec2(item.matrix[0]));
    // A positive slant leans letters to the right: at 0.2, a point 10 pixels above the baseline
    // moves 2 pixels right.
    const Vec2 down = glm::normalize(Vec2(item.matrix[1])) - right * text.slant;
    const int size = std::max(1, int(std::lround(text.size * zoom)));
    // Rounded on its own, so that letters keep their look while the text slides.
    const Vec2 corner = toViewport(item, {item.area.x, item.area.y});
    const Vec2 snap = glm::round(corner) - corner;

    for (const auto& [code, pen] : text.letters) {
        const GlyphAtlas::Key key{text.font, code, size, text.spread * zoom};
        const GlyphAtlas::Cell* cell = atlas_.cell(key);
        if (!cell) {
            // The waiting quads point at places in the atlas that new glyphs will overwrite, so
            // they must be drawn before it is cleared.
            flush();
            atlas_.clear();
            cell = atlas_.cell(key);
        }
        // Still null in an empty atlas means that the glyph is larger than the whole texture, and
        // the letter is left out.
        if (!cell) continue;

        Vec2 origin = toViewport(item, Vec2(item.area.x, item.area.y) + pen) + snap;
        // Only the baseline is put on a pixel: rounding sideways spaces small letters unevenly.
        if (!isTurned(item.matrix)) origin.y = std::round(origin.y);
        auto corners = cornersOf({cell->offset.x, cell->offset.y, cell->size.x, cell->size.y});
        for (Vec2& point : corners) point = origin + right * point.x + down * point.y;
        const Vec4 source = Vec4(cell->corner, cell->size) / float(atlas_.size());
        addQuad(corners, {source[0], source[1], source[2], source[3]}, item.color);
    }
}

void CanvasPass::addQuad(const std::array<Vec2, 4>& corners, const Rect& source,
                         const Color& color) {
    const std::array<Vec2, 4> uvs = cornersOf(source);
    const Color premultiplied{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    // Two triangles that share the diagonal from top right to bottom left.
    for (const size_t i : {0, 1, 2, 2, 1, 3})
        vertices_.push_back({corners[i], uvs[i], premultiplied});
}

Vec2 CanvasPass::toViewport(const Canvas::Item& item, const Vec2& point) const {
    return Vec2(transformPoint(item.matrix, Vec3(point, 0))) * zoom_;
}

void CanvasPass::use(const State& state) {
    // The flush must come before the assignment, because it draws the waiting quads with the old
    // state.
    if (state != state_) flush();
    state_ = state;
}

void CanvasPass::flush() {
    if (vertices_.empty()) return;
    state_.texture ? bindTexture(*state_.texture, state_.sampling) : atlas_.bind();
    (state_.blended ? glEnable : glDisable)(GL_BLEND);
    (state_.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (const auto& clip = state_.clip) {
        const glm::ivec2 corner = glm::round(Vec2(clip->x, clip->y) * zoom_);
        const glm::ivec2 size = glm::round(Vec2(clip->width, clip->height) * zoom_);
        // OpenGL measures the scissor box from the bottom: in a viewport 600 high at y 0, a clip
        // at 100 with a height of 50 starts at 450.
        glScissor(viewport_.x + corner.x, viewport_.y + viewport_[3] - corner.y - size.y, size.x,
                  size.y);
    }
    fill(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace engine::gl
