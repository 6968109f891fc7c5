#pragma once

#include "engine/world/object.h"

// Lookups see active objects only, and take the same time however many objects there are. Of
// several with one name or tag, the one that has had it longest comes first.
namespace engine {

/// Null when there is none.
Object* findNamed(std::string_view name);
Object* findTagged(std::string_view tag);
std::vector<Object*> allTagged(std::string_view tag);

/// A missing one is a Fault.
Object& named(std::string_view name);
Object& tagged(std::string_view tag);

/// Short for named(name).get<T>().
template <class T>
T& named(std::string_view name) {
    return named(name).get<T>();
}

}  // namespace engine
