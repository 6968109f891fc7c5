#pragma once

#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/world/object.h"
#include "engine/world/object_index.h"
#include "engine/world/scheduler.h"
#include "engine/world/time.h"

namespace engine {

/// Owns every object and runs their components' steps. Nothing is freed in the middle of a tick, so
/// a plain pointer or reference is good until its step ends.
class World : public Service<World> {
public:
    explicit World(uint64_t seed = 0) : random_(seed) {}
    ~World();

    /// An empty object at its parent's origin.
    Object& create(std::string name, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// Active or not; for the active ones see find.h.
    const std::vector<Object*>& withName(std::string_view name) const { return names_.at(name); }
    const std::vector<Object*>& withTag(std::string_view tag) const { return tags_.at(tag); }

    const std::string& sceneName() const { return sceneName_; }
    /// Destroys everything that is not kept across scenes, at once. Only between ticks.
    void beginScene(std::string name);
    /// Counts the scenes begun, so that what was made for one scene can be let go at the next.
    uint64_t sceneNumber() const { return sceneNumber_; }

    // The phases of a tick; Engine::tick puts them in order.
    void runStarts();
    void run(Step step);
    Scheduler& scheduler() { return scheduler_; }
    void runDestructions();

    /// Runs one step of a component. A fault in it is logged and counted, and ends only that step.
    template <class Function>
    void guard(const Component& component, const Function& step) {
        try {
            step();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& fault) {
            countFault(component, fault.what());
        }
    }
    /// Runs `step(Component&)` for each running component of an object, each under guard.
    template <class Function>
    void notify(const Object& object, const Function& step) {
        // By index: a step may add components.
        for (size_t i = 0, count = object.components().size(); i < count; ++i) {
            Component& component = *object.components()[i];
            if (component.running()) guard(component, [&] { step(component); });
        }
    }
    int faultCount() const { return faultCount_; }
    /// Rises whenever an object changes its parent or a component starts or stops running: what
    /// is found by looking up the hierarchy, as the body that a collider belongs to, holds for as
    /// long as it stays the same.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    /// The game's only source of chance.
    Random& random() { return random_; }

private:
    friend class Component;
    friend class Object;

    struct Doomed {
        Ref<Object> object;
        double due;  // game time, or ticks when unscaled
        bool unscaled;
    };

    void enlist(Component& component, const ComponentType& type);
    void awaitStart(Component& component) { awaitingStart_.emplace_back(component); }
    void doom(Object& object, float delay, bool unscaled = false);
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void remove(std::vector<Object*> objects, std::vector<Component*> components);
    void countFault(const Component& component, std::string_view what);

    GameClock clock_;
    Random random_;
    std::string sceneName_;
    uint64_t sceneNumber_ = 0;
    std::vector<std::unique_ptr<Object>> objects_;
    ObjectIndex names_;
    ObjectIndex tags_;
    std::array<std::vector<Component*>, kStepCount> steppers_;  // in the order of creation
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    Scheduler scheduler_;
    int faultCount_ = 0;
    uint64_t hierarchyVersion_ = 1;
};

inline World& world() {
    return World::current();
}

}  // namespace engine
