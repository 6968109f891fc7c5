#pragma once

#include <any>
#include <string_view>

#include "engine/base/schema.h"
#include "engine/world/contact.h"
#include "engine/world/ref.h"
#include "engine/world/routine.h"

namespace engine {

struct ComponentType;

/// One behaviour of an object. A class overrides the steps it needs, names its authored fields and
/// by-name methods in describe(), and is made known to scene files by ENGINE_COMPONENT.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object: between onEnable and onDisable.
    bool running() const { return running_; }
    /// Takes the component off its object at the end of the tick.
    void destroy();

    /// Calls a method named in describe() after a delay in game time, enabled or not.
    void callLater(std::string_view method, float delay);
    void callRepeatedly(std::string_view method, float delay, float interval);
    /// Cancels this component's pending calls of a method, or all of them.
    void cancelCalls(std::string_view method = {});
    /// Runs the routine up to its first wait. It ends with the component.
    void startRoutine(Routine routine);

    /// False when describe() names no such method.
    bool call(std::string_view method, const std::any& argument = {});

    virtual void describe(Schema& /*schema*/) {}

    /// Once, when its object is first active, enabled or not. Fields are loaded and the whole scene
    /// or template exists, but components later in the file have not had this step.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first of the four steps below.
    virtual void onStart() {}
    /// Before each physics step; not while the time scale is 0.
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// After all frame steps, delayed calls, routines and tweens.
    virtual void onLateFrame() {}
    /// The place for calls of the immediate-mode interface.
    virtual void onInterface() {}
    virtual void onDisable() {}
    /// Only after onCreate. Everything that is destroyed along with it is still whole.
    virtual void onDestroy() {}

    /// After each physics step, in the order in which the other colliders were switched on: enter
    /// in the first tick in which two colliders touch at some sub-step, stay in each tick after
    /// that in which they do, exit in the first in which they touch at none; solids may first part
    /// for three ticks, as a wheel over a seam. A contact with a collider that is switched off or
    /// destroyed ends without an exit, and one switched on again is entered anew.
    virtual void onTriggerEnter(const Contact& /*contact*/) {}
    virtual void onTriggerStay(const Contact& /*contact*/) {}
    virtual void onTriggerExit(const Contact& /*contact*/) {}
    virtual void onCollisionEnter(const Contact& /*contact*/) {}
    virtual void onCollisionStay(const Contact& /*contact*/) {}
    virtual void onCollisionExit(const Contact& /*contact*/) {}

    /// The pointer was pressed on the object's collider, and that press was released.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}

private:
    friend class Object;
    friend class World;

    /// Runs whichever of onCreate, onEnable and onDisable are now due.
    void updateState();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;  // what it was made as
    bool enabled_ = true;
    bool loading_ = false;  // the loader is still filling it in
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

}  // namespace engine
