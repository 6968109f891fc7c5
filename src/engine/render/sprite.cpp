/*
 * Puts a picture in the draw list as a unit square that a matrix stretches to size and shifts by
 * its pivot. The square is made once, while size, pose and material are worked out at each call,
 * so changed fields show in the next picture.
 */
#include "engine/render/sprite.h"

#include "engine/render/card.h"

namespace engine {
namespace {

constexpr float kPixelsPerMetre = 100;

}  // namespace

ENGINE_COMPONENT(Sprite);

void Sprite::describe(Schema& schema) {
    schema.field("texture", texture);
    schema.field("color", color);
    schema.field("size", size);
    schema.field("pivot", pivot);
    schema.field("blend", blend);
    schema.field("faceCamera", faceCamera);
    schema.field("fog", fog);
    schema.field("order", order);
}

void Sprite::collect(DrawList& list) {
    if (!texture) return;
    if (mesh_.positions.empty()) mesh_ = unitSquare();
    // A 200 by 50 pixel texture without a size becomes 2 by 0.5 metres.
    const Vec2 extent =
        size == Vec2() ? Vec2(texture->width(), texture->height()) / kPixelsPerMetre : size;
    // Facing the camera replaces the object's own rotation altogether.
    const Mat4 pose =
        faceCamera ? composeMatrix(object().position(), list.view().rotation, object().scale())
                   : object().matrix();
    material_ = {.color = color,
                 .texture = texture,
                 .unlit = true,
                 .blend = blend,
                 .doubleSided = true,
                 .fog = fog};
    list.add(mesh_, material_, pose * cardMatrix(extent, pivot),
             {.castShadow = false, .order = order});
}

}  // namespace engine
