/*
 * Ties the fields of a ground style to their names in data, and reads a whole style from a node. A
 * node of text is looked up among the terrain assets, any other is taken as the fields themselves.
 * The checks run last, on the style as filled in.
 */
#include "engine/terrain/ground_style.h"

#include "engine/base/assets.h"

namespace engine {

void Strip::describe(Schema& schema) {
    schema.field("at", at);
    schema.field("front", front);
    schema.field("drop", drop);
    schema.field("spread", spread);
    schema.field("rough", rough);
    schema.field("material", material);
    schema.field("color", color);
    schema.field("fade", fade);
}

void Frame::describe(Schema& schema) {
    schema.field("every", every);
    schema.field("storey", storey);
    schema.field("z", z);
    schema.field("splay", splay);
    schema.field("width", width);
    schema.field("depth", depth);
    schema.field("color", color);
    schema.field("braceColor", braceColor);
}

void Stack::describe(Schema& schema) {
    PropLooks::describe(schema);
    schema.field("size", size);
    schema.field("rows", rows);
}

void TracksideRow::describe(Schema& schema) {
    PropRow::describe(schema);
    schema.field("tilt", tilt);
    schema.field("level", level);
    schema.field("run", run);
}

void GroundStyle::describe(Schema& schema) {
    // Has to stay first: it fills this whole style from another, and the fields below then replace
    // what they are given.
    schema.field("like", *this);
    schema.field("section", section);
    schema.field("shoulder", shoulder);
    schema.field("thickness", thickness);
    schema.field("sink", sink);
    schema.field("flare", flare);
    schema.field("lip", lip);
    schema.field("frame", frame);
    schema.field("stack", stack);
    schema.field("props", props);
}

void read(const Node& node, GroundStyle& style) {
    const Node* fields = node.isText() ? assets().data("terrain", node.text) : &node;
    if (!fields) node.fail("there is no ground style \"" + node.text + "\"");
    Schema schema(*fields);
    style.describe(schema);
    // Only once describe has asked for its fields can the ones left over be told apart.
    schema.rejectUnknownFields();
    // Later strips can carry on the material of the one before, but the first has none to fall
    // back on.
    if (style.section.empty() || !style.section.front().material) {
        fields->fail("a ground style needs a section whose first strip names a material");
    }
    if (style.stack) style.stack->prepare(*fields);
}

}  // namespace engine
