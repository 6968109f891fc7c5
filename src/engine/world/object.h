#pragma once

#include <string>
#include <type_traits>

#include "engine/world/component_type.h"
#include "engine/world/transform.h"

namespace engine {

/// A named thing in the world: a place in the hierarchy and a list of components. The world owns
/// it; keep a Ref<Object> to it beyond the present step.
class Object : public Transform, public Referable {
public:
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setName(std::string name);
    void setTag(std::string tag);
    /// Decides which colliders it meets; see Layers.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// A promise that neither it nor anything below it moves, so that it may be drawn in a batch.
    bool isStatic() const { return static_ || (parent_ && parent_->isStatic()); }
    void setStatic(bool isStatic) { static_ = isStatic; }

    /// Switched on, as is everything above it.
    bool active() const { return active_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Keeps the pose in the world; null detaches.
    void setParent(Object* parent);
    /// The nearest object of that name below this one, active or not, or null. In "a/b", b is
    /// looked for below a.
    Object* findChild(std::string_view path) const;
    /// As findChild, but a missing one is a Fault.
    Object& child(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Some component of it is of a class that overrides a contact step, running or not.
    bool hearsContacts() const { return hearers_ > 0; }
    /// The first component that is a T, or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            // What is a final class is one by what it was made as, which costs a fraction of a
            // cast that searches the bases: a body is looked for on every object of every contact.
            if constexpr (std::is_final_v<T>) {
                if (component->type_ == &ComponentType::of<T>()) {
                    return static_cast<T*>(component.get());
                }
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// As find, but a missing one is a Fault.
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component) throwMissing(typeid(T));
        return *component;
    }
    /// Every T on this object and on the active objects below it, parents first.
    template <class T>
    std::vector<T*> findAllBelow() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// Adds a component. `prepare(T&)` fills its fields before its first step runs.
    template <class T, class Prepare>
    T& add(const Prepare& prepare) {
        T& component = static_cast<T&>(beginAdding(ComponentType::of<T>()));
        prepare(component);
        finishAdding(component);
        return component;
    }
    template <class T>
    T& add() {
        return add<T>([](T&) {});
    }
    /// The two halves of add, for a loader that fills many components before any of them runs.
    Component& beginAdding(const ComponentType& type);
    static void finishAdding(Component& component);

    /// Calls the method of that name on each component that has one; none need have it.
    void send(std::string_view method, const std::any& argument = {});

    /// Destroys it and everything below it at the end of the tick, or after a delay in game time.
    void destroy(float delay = 0);
    /// After a delay in ticks, as if the time scale were 1: for what outlasts a pause, as a fade
    /// that ignores the time scale does.
    void destroyUnscaled(float delay);
    /// Spares this object, which has no parent, when the scene changes.
    void keepAcrossScenes() { kept_ = true; }

private:
    friend class World;

    Object() = default;
    void link(Object* parent);
    void updateActive();
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* below : children_) {
            if (below->switchedOn_) below->collect(found);
        }
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int hearers_ = 0;  // components that hear contacts
    bool static_ = false;
    bool switchedOn_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace engine
