/*
 * Renders a text into a texture and lists it as a stretched unit square. The costly rendering
 * happens only when the text differs from the one last shown, whereas size, colour and pose are
 * applied at each call.
 */
#include "engine/render/text3d.h"

#include "engine/render/card.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = 96;

}  // namespace

ENGINE_COMPONENT(Text3D);

void Text3D::describe(Schema& schema) {
    schema.field("text", text);
    schema.field("font", font);
    schema.field("size", size);
    schema.field("color", color);
    schema.field("pivot", pivot);
    schema.field("order", order);
}

void Text3D::collect(DrawList& list) {
    if (text.empty()) return;
    if (text != shown_) {
        shown_ = text;
        const TextFormat format{.size = kPixelsPerEm, .alignment = pivot.x};
        material_.texture =
            std::make_shared<Texture>(text, (font ? *font : defaultFont()).render(text, format));
        mesh_ = unitSquare();
    }
    // At 96 pixels to the em, a texture 192 pixels wide with size 0.5 spans 1 metre.
    const Vec2 extent =
        Vec2(material_.texture->width(), material_.texture->height()) * size / kPixelsPerEm;
    material_.color = color;
    list.add(mesh_, material_, object().matrix() * cardMatrix(extent, pivot),
             {.castShadow = false, .order = order});
}

}  // namespace engine
