/*
 * Looks objects up by name or tag in the world and lets only active ones through. The find
 * functions return null when none is left, while named and tagged throw a Fault, so their callers
 * need no check.
 */
#include "engine/world/find.h"

#include <fmt/core.h>

#include "engine/world/world.h"

namespace engine {
namespace {

Object* firstActive(const std::vector<Object*>& objects) {
    const auto found = std::ranges::find_if(objects, &Object::active);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

Object* findNamed(std::string_view name) {
    return firstActive(world().withName(name));
}

Object* findTagged(std::string_view tag) {
    return firstActive(world().withTag(tag));
}

std::vector<Object*> allTagged(std::string_view tag) {
    std::vector<Object*> objects = world().withTag(tag);
    // Erases from a local vector, so the world's own record keeps the inactive objects.
    std::erase_if(objects, [](const Object* object) { return !object->active(); });
    return objects;
}

Object& named(std::string_view name) {
    Object* object = findNamed(name);
    // An object that exists but is inactive ends up here too.
    if (!object) throw Fault(fmt::format("no active object is named '{}'", name));
    return *object;
}

Object& tagged(std::string_view tag) {
    Object* object = findTagged(tag);
    if (!object) throw Fault(fmt::format("no active object is tagged '{}'", tag));
    return *object;
}

}  // namespace engine
