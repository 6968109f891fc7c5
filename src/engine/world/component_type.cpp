/*
 * Keeps the table of component types by class name, which ENGINE_COMPONENT fills, and shortens
 * class names for messages. The table is a std::map, so names are listed in sorted order.
 */
#include "engine/world/component_type.h"

#include <cassert>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

namespace engine {
namespace {

// Filled while statics are initialised, hence inside a function.
std::map<std::string_view, const ComponentType*>& registry() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

bool registerComponentType(std::string_view name, const ComponentType& type) {
    // If the name is taken, the first type stays and the result is false. The key is a view, so
    // the name must live as long as the table, as the macro's literals do.
    const bool isNew = registry().emplace(name, &type).second;
    assert(isNew && "two component classes have one name");
    return isNew;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<std::string> componentTypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : registry()) names.emplace_back(name);
    return names;
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "engine::Path" gives "Path". Without a colon, npos + 1 wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
