/*
 * Places a text by its object's position, flipping the point for the lettering, which counts from
 * the top, and the measured box back again.
 */
#include "engine/gui/screen_text.h"

namespace engine {

ENGINE_COMPONENT(ScreenText);

void ScreenText::describe(Schema& schema) {
    schema.field("text", text);
    schema.field("color", color);
    schema.field("shift", shift);
    describeLettering(schema);
}

Rect ScreenText::screenRect() const {
    return flipY(measure(text, flipY(origin() + pixelOffset)));
}

void ScreenText::draw(Canvas& canvas) const {
    write(canvas, text, flipY(origin() + pixelOffset), drawnColor());
}

}  // namespace engine
