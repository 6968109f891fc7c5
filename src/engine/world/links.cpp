/*
 * Turns an authored name into an object. LinkOrigin objects form a stack through currentOrigin:
 * each restores its predecessor, so they must end in reverse order of creation. resolveLink takes
 * the first part of a path from findNearest and the rest from findChild.
 */
#include "engine/world/links.h"

#include <fmt/core.h>

#include "engine/world/world.h"

namespace engine {
namespace {

Object* currentOrigin = nullptr;

Object* findNearest(std::string_view name) {
    if (name == ".") return currentOrigin;
    if (name == "..") return currentOrigin ? currentOrigin->parent() : nullptr;
    const std::vector<Object*>& namesakes = world().withName(name);
    if (namesakes.empty()) return nullptr;
    // A sole namesake needs no walk. Otherwise what lies below an ancestor is tried before that
    // ancestor itself, so an origin 'Lamp' that holds a 'Lamp' yields the inner one.
    for (Object* above = currentOrigin; above && namesakes.size() > 1; above = above->parent()) {
        if (Object* below = above->findChild(name)) return below;
        if (above->name() == name) return above;
    }
    return namesakes.front();
}

}  // namespace

LinkOrigin::LinkOrigin(Object& origin) : previous_(std::exchange(currentOrigin, &origin)) {}

LinkOrigin::~LinkOrigin() {
    currentOrigin = previous_;
}

Object& resolveLink(const Node& node) {
    const std::string_view path = node.asText();
    const size_t slash = path.find('/');
    Object* object = findNearest(path.substr(0, slash));
    if (object && slash != path.npos) object = object->findChild(path.substr(slash + 1));
    if (!object) node.fail(fmt::format("there is no object '{}'", path));
    return *object;
}

}  // namespace engine
