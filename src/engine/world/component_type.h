#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <typeinfo>

#include "engine/world/component.h"

namespace engine {

/// The steps that run every tick, in the order in which they run.
enum class Step { Physics, Frame, LateFrame, Interface };
inline constexpr size_t kStepCount = 4;

// clang-format off
/// What the world must know of a component class.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*make)();
    /// Steps that the class does not override are never called, so scenery costs a tick nothing.
    std::array<bool, kStepCount> hasStep;
    /// It overrides one of the contact steps. An object with no such component is not told of its
    /// contacts, so the pieces of a pile cost nothing when a bike touches them all.
    bool hearsContacts;

    template <class T>
    static const ComponentType& of() {
        using Inherited = void (Component::*)();
        using Told = void (Component::*)(const Contact&);
        static constexpr ComponentType type{
            typeid(T),
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            {!requires { { &T::onPhysicsStep } -> std::same_as<Inherited>; },
             !requires { { &T::onFrame } -> std::same_as<Inherited>; },
             !requires { { &T::onLateFrame } -> std::same_as<Inherited>; },
             !requires { { &T::onInterface } -> std::same_as<Inherited>; }},
            !requires { { &T::onTriggerEnter } -> std::same_as<Told>; } ||
            !requires { { &T::onTriggerStay } -> std::same_as<Told>; } ||
            !requires { { &T::onTriggerExit } -> std::same_as<Told>; } ||
            !requires { { &T::onCollisionEnter } -> std::same_as<Told>; } ||
            !requires { { &T::onCollisionStay } -> std::same_as<Told>; } ||
            !requires { { &T::onCollisionExit } -> std::same_as<Told>; }};
        return type;
    }
};
// clang-format on

bool registerComponentType(std::string_view name, const ComponentType& type);
/// Null for an unknown name.
const ComponentType* findComponentType(std::string_view name);
std::vector<std::string> componentTypeNames();
/// The name of a class without its namespaces, for messages.
std::string className(const std::type_info& type);

}  // namespace engine

/// Lets scene files use a component class by its name. Write it once, in the class's source file.
#define ENGINE_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool Class##IsRegistered = \
        ::engine::registerComponentType(#Class, ::engine::ComponentType::of<Class>())
