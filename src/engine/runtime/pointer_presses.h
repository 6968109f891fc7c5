#pragma once

#include "engine/world/object.h"

namespace engine {

/// Tells the object whose collider lies under a press, and the same object of that press's release.
class PointerPresses {
public:
    void deliver();

private:
    Ref<Object> pressed_;
};

}  // namespace engine
