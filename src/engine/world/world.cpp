/*
 * Drives objects and components through a tick and takes them away again. Components wait in
 * awaitingStart_ for runStarts, and only started ones are visited by run. doom just notes what is
 * to go; runDestructions gathers what is due and passes it to remove, which beginScene and the
 * destructor use as well. Steps are called through guard, so a fault other than a FatalError does
 * not stop the loop around them.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "engine/base/log.h"

namespace engine {
namespace {

// Indexed by the value of Step, so the order here must follow that enum.
constexpr std::array<void (Component::*)(), kStepCount> kSteps{
    &Component::onPhysicsStep, &Component::onFrame, &Component::onLateFrame,
    &Component::onInterface};

}  // namespace

World::~World() {
    std::vector<Object*> all;
    for (const auto& object : objects_) all.push_back(object.get());
    remove(std::move(all), {});
}

Object& World::create(std::string name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object);
    object.setName(std::move(name));
    // Not setParent: the fresh local pose must stand, which puts the object at its parent's
    // origin. It has no components to tell yet, so active_ is set directly.
    object.link(parent);
    object.active_ = !parent || parent->active_;
    return object;
}

void World::beginScene(std::string name) {
    std::vector<Object*> roots;
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->kept_) roots.push_back(object.get());
    }
    // Done before the name changes, so faults in the last steps are logged under the old scene.
    remove(std::move(roots), {});
    sceneName_ = std::move(name);
    ++sceneNumber_;
}

void World::enlist(Component& component, const ComponentType& type) {
    for (size_t step = 0; step < kStepCount; ++step) {
        if (type.hasStep[step]) steppers_[step].push_back(&component);
    }
}

void World::runStarts() {
    while (!awaitingStart_.empty()) {  // a start step may create more components
        for (const Ref<Component>& waiting : std::exchange(awaitingStart_, {})) {
            if (!waiting || !waiting->running_ || waiting->started_) continue;
            // Set before the step, so an onStart that faults is not tried again.
            waiting->started_ = true;
            guard(*waiting, [&] { waiting->onStart(); });
        }
    }
}

void World::run(Step step) {
    const std::vector<Component*>& components = steppers_[size_t(step)];
    // By index: a step may add components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_) {
            guard(component, [&] { (component.*kSteps[size_t(step)])(); });
        }
    }
}

void World::doom(Object& object, float delay, bool unscaled) {
    const double ticks = std::round(double(delay) * kTicksPerSecond);
    doomedObjects_.push_back(
        {object, unscaled ? double(clock_.ticks()) + ticks : clock_.after(delay), unscaled});
}

void World::runDestructions() {
    std::vector<Object*> objects;
    // Only gathers. The last steps that remove runs may doom more objects, which would grow this
    // list during the walk; those wait for the next call.
    std::erase_if(doomedObjects_, [&](const Doomed& doomed) {
        const bool due =
            doomed.unscaled ? double(clock_.ticks()) >= doomed.due : clock_.hasReached(doomed.due);
        if (doomed.object && !due) return false;
        if (doomed.object) objects.push_back(doomed.object.get());
        return true;
    });
    std::vector<Component*> components;
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
        if (doomed) components.push_back(doomed.get());
    }
    if (!objects.empty() || !components.empty()) remove(std::move(objects), std::move(components));
}

void World::remove(std::vector<Object*> objects, std::vector<Component*> components) {
    // Marks an entry and tells whether it was marked before, so one that is doomed twice, or both
    // by itself and through its parent, is handled once.
    const auto isMarkedAgain = [](auto* entry) { return std::exchange(entry->dying_, true); };
    std::erase_if(objects, isMarkedAgain);
    std::erase_if(components, isMarkedAgain);

    // In rounds, since a last step may still hang something on a branch that is going.
    for (size_t told = 0;;) {
        for (size_t i = 0; i < objects.size(); ++i) {
            for (const auto& component : objects[i]->components_) {
                if (!isMarkedAgain(component.get())) components.push_back(component.get());
            }
            for (Object* below : objects[i]->children_) {
                if (!isMarkedAgain(below)) objects.push_back(below);
            }
        }
        // The components not yet told. With three at first, the span covers 0 to 2; if an
        // onDestroy adds one to a dying object, the next covers just 3, and an empty span ends the
        // loop.
        const auto round = std::span(components).subspan(std::exchange(told, components.size()));
        if (round.empty()) break;
        for (Component* component : round) component->updateState();
        for (Component* component : round) {
            if (component->created_) guard(*component, [&] { component->onDestroy(); });
        }
    }

    const auto isDying = [](const auto& entry) { return entry->dying_; };
    // The step lists, indexes and surviving parents hold plain pointers, so they are cleared
    // before objects_ frees the targets at the end.
    for (auto& steppers : steppers_) std::erase_if(steppers, isDying);
    std::set<Object*> survivors;
    for (const Component* component : components) {
        if (!component->object_->dying_) survivors.insert(component->object_);
    }
    for (Object* object : survivors) {
        std::erase_if(object->components_, isDying);
        object->hearers_ =
            int(std::ranges::count_if(object->components_, [](const auto& component) {
                return component->type_->hearsContacts;
            }));
    }

    std::set<std::string_view> names;
    std::set<std::string_view> tags;
    for (Object* object : objects) {
        // One sweep takes out all dying objects of a name, so a hundred namesakes cost one pass.
        // The views in the set stay valid because the objects still exist.
        if (names.insert(object->name_).second) names_.sweep(object->name_, isDying);
        if (tags.insert(object->tag_).second) tags_.sweep(object->tag_, isDying);
        // Only the top of a dying branch is unhooked; the links inside the branch go with it.
        if (object->parent_ && !object->parent_->dying_) object->link(nullptr);
    }
    std::erase_if(objects_, isDying);
}

void World::countFault(const Component& component, std::string_view what) {
    ++faultCount_;
    logError("fault in scene '{}', object '{}', {}: {}", sceneName_, component.object().name(),
             className(typeid(component)), what);
}

}  // namespace engine
