#pragma once

#include "engine/world/object.h"

namespace engine {

/// Where a copy of a template goes. What is left out stays as the template has it.
struct Placement {
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;  // in the world
    Object* parent = nullptr;

    /// At the position and rotation of an object.
    static Placement at(const Object& marker) { return {marker.position(), marker.rotation()}; }
};

/// Makes a copy of assets/templates/<path>. It is in place before its components' creation steps
/// run, and they have run on return. An unknown path is a Fault.
Object& instantiate(std::string_view path, const Placement& placement = {});

/// An authored field that names a template; the name is checked when the scene loads.
struct Template {
    std::string path;
};
void read(const Node& node, Template& value);

inline Object& instantiate(const Template& source, const Placement& placement = {}) {
    return instantiate(source.path, placement);
}

}  // namespace engine
