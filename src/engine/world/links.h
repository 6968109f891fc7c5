#pragma once

#include "engine/world/object.h"

namespace engine {

/// While one exists, authored references are looked up as seen from `origin`, the object whose
/// fields are being loaded.
class LinkOrigin {
public:
    explicit LinkOrigin(Object& origin);
    ~LinkOrigin();
    LinkOrigin(const LinkOrigin&) = delete;
    LinkOrigin& operator=(const LinkOrigin&) = delete;

private:
    Object* previous_;
};

/// The object that a scene file means by a name: "." is the origin and ".." its parent. Otherwise
/// the nearest namesake wins, active or not: below the origin, then below each of its parents in
/// turn, then anywhere. So every copy of a template finds its own pieces. In "a/b", b is below a.
Object& resolveLink(const Node& node);

/// A reference to a component is written as the name of its object.
template <class T>
void read(const Node& node, Ref<T>& reference) {
    Object& object = resolveLink(node);
    if constexpr (std::is_same_v<T, Object>) {
        reference = object;
    } else {
        reference = object.find<T>();
        if (!reference) node.fail("'" + node.text + "' has no " + className(typeid(T)));
    }
}

}  // namespace engine
