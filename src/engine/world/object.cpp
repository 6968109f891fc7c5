/*
 * Keeps an object in step with what the world holds about it: the name and tag indexes, the step
 * lists and the hierarchy version. Parenthood is recorded twice, in Object for lookup and in
 * Transform for the pose, and link changes both. Activity is cached in each object and pushed down
 * the branch when a switch or a parent changes.
 */
#include "engine/world/object.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/world/world.h"

namespace engine {

void Object::setName(std::string name) {
    // The index goes first, while name_ still tells it which entry to leave.
    world().names_.move(*this, name_, name);
    name_ = std::move(name);
}

void Object::setTag(std::string tag) {
    world().tags_.move(*this, tag_, tag);
    tag_ = std::move(tag);
}

void Object::setActive(bool active) {
    switchedOn_ = active;
    updateActive();
}

void Object::updateActive() {
    // First every flag, then the steps, so that a step finds the whole branch in its new state.
    std::vector<Component*> affected;
    const auto spread = [&affected](Object& object, const auto& recurse) {
        const bool active = object.switchedOn_ && (!object.parent_ || object.parent_->active_);
        // An unchanged object ends the descent, since the flags below depend only on it and on
        // their own switches. A child already switched off is thus not told when its parent goes
        // off.
        if (active == object.active_) return;
        object.active_ = active;
        for (const auto& component : object.components_) affected.push_back(component.get());
        for (Object* below : object.children_) recurse(*below, recurse);
    };
    spread(*this, spread);
    for (Component* component : affected) component->updateState();
}

void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) throw Fault(fmt::format("'{}' cannot hang below itself", name_));
    }
    // Read before link, which keeps the local pose and so changes the one in the world. A world
    // scale of 6 under a parent scale of 2 becomes a local 3; an axis on which the parent has 0 is
    // not divided.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    Vec3 size = scale();
    for (int axis = 0; parent && axis < 3; ++axis) {
        if (parent->scale()[axis] != 0) size[axis] /= parent->scale()[axis];
    }
    link(parent);
    setPosition(worldPosition);
    setRotation(worldRotation);
    setLocalScale(size);
    updateActive();
}

void Object::link(Object* parent) {
    ++world().hierarchyVersion_;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    attachTo(parent);
}

// Breadth first, so a child beats a grandchild. The first match for the part before the slash is
// final: if that 'a' has no 'b' below it, 'a/b' gives null even when another 'a' has one.
Object* Object::findChild(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<Object*> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* below = queue[i];
        if (below->name_ == path.substr(0, slash)) {
            return slash == path.npos ? below : below->findChild(path.substr(slash + 1));
        }
        queue.insert(queue.end(), below->children_.begin(), below->children_.end());
    }
    return nullptr;
}

Object& Object::child(std::string_view path) const {
    Object* found = findChild(path);
    if (!found) throw Fault(fmt::format("'{}' has no child '{}'", name_, path));
    return *found;
}

Component& Object::beginAdding(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    component.loading_ = true;
    hearers_ += type.hearsContacts;
    world().enlist(component, type);
    return component;
}

void Object::finishAdding(Component& component) {
    component.loading_ = false;
    component.updateState();
}

// The count is taken up front, so a component added by one of the methods is not called this time.
void Object::send(std::string_view method, const std::any& argument) {
    // By index: a method may add components.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        world().guard(component, [&] { component.call(method, argument); });
    }
}

void Object::destroy(float delay) {
    world().doom(*this, delay);
}

void Object::destroyUnscaled(float delay) {
    world().doom(*this, delay, true);
}

void Object::throwMissing(const std::type_info& type) const {
    throw Fault(fmt::format("'{}' has no {}", name_, className(type)));
}

}  // namespace engine
