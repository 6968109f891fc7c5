/*
 * Copies templates into the running world and checks the template names in authored fields.
 * instantiate() applies the template before it sets the placement, so the placement wins, and
 * calls finish() last, so that components wake in their final place.
 */
#include "engine/content/templates.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/content/builder.h"
#include "engine/world/world.h"

namespace engine {

Object& instantiate(std::string_view path, const Placement& placement) {
    const Node* file = assets().data("templates", path);
    if (!file) throw Fault(fmt::format("there is no template '{}'", path));
    // applyTemplate() takes the name as a node, so one is made up here that points at the
    // template's own file.
    const Node name{
        .kind = Node::Kind::Text, .text = std::string(path), .file = file->file, .line = 1};

    Object& object = world().create("", placement.parent);
    Builder builder;
    builder.applyTemplate(object, name, nullptr);
    if (placement.position) object.setPosition(*placement.position);
    if (placement.rotation) object.setRotation(*placement.rotation);
    builder.finish();
    return object;
}

void read(const Node& node, Template& value) {
    value.path = node.asText();
    if (!assets().file("templates", value.path)) {
        node.fail(fmt::format("there is no template '{}'", value.path));
    }
}

}  // namespace engine
