/*
 * Turns what a level says about props into single placed copies. The fields are read first;
 * prepare then checks them and settles the list of meshes, so it has to run before the first pick.
 */
#include "engine/terrain/prop.h"

namespace engine {

void read(const Node& node, Span& span) {
    const Vec2 ends = readAs<Vec2>(node);
    span = {ends.x, ends.y};
}

void PropLooks::describe(Schema& schema) {
    schema.field("mesh", mesh);
    schema.field("tint", tint);
}

void PropLooks::prepare(const Node& node) {
    if (mesh.options.empty()) node.fail("a prop needs a mesh");
    if (tint.options.empty()) return;
    // The list is emptied first so that it can be refilled from the old meshes: 2 meshes in 3
    // tints leave 6 options.
    for (const MeshPtr& plain : std::exchange(mesh.options, {})) {
        for (const Color& by : tint.options) {
            Mesh& copy = *mesh.options.emplace_back(std::make_shared<Mesh>());
            for (const Submesh& part : plain->submeshes) copy.append(*plain, part, Mat4(1));
            copy.colors.resize(copy.positions.size());
            for (Color& color : copy.colors) {
                color = {color.r * by.r, color.g * by.g, color.b * by.b, color.a};
            }
        }
    }
    tint = {};
}

void PropRow::describe(Schema& schema) {
    PropLooks::describe(schema);
    schema.field("every", every);
    schema.field("jitter", jitter);
    schema.field("y", y);
    schema.field("z", z);
    schema.field("yaw", yaw);
    schema.field("scale", scale);
}

void PropRow::prepare(const Node& node) {
    PropLooks::prepare(node);
    if (every <= 0) node.fail("every must be above 0");
}

Prop PropRow::pick(int number, float length, Random& random) const {
    // With jitter 0, copy 3 stands at slot 3.5; with 1, anywhere from 3 to 4. Slots stretch to
    // fill the length: 95 m with one every 10 makes 10 slots of 9.5 m.
    const float slot = float(number) + 0.5f + jitter * random.real(-0.5f, 0.5f);
    return {.mesh = mesh.pick(random).get(),
            .position = {slot * length / float(countIn(length)), y.pick(random), z.pick(random)},
            .rotation = turnAbout(kUp, yaw.pick(random)),
            .scale = scale.pick(random)};
}

}  // namespace engine
