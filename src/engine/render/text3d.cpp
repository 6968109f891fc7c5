#include "engine/render/text3d.h"

namespace engine {

ENGINE_COMPONENT(Text3D);

void Text3D::describe(Schema& schema) {
    schema.field("text", text);
    schema.field("font", font);
    schema.field("size", size);
    schema.field("color", color);
    schema.field("pivot", pivot);
    schema.field("order", order);
}

void Text3D::collect(DrawList& /*list*/) {}

}  // namespace engine
