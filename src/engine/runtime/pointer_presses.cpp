/*
 * Sends a press to the object hit by a ray from the drawing camera through the pointer, and keeps
 * that object so that the release reaches it wherever the pointer is by then.
 */
#include "engine/runtime/pointer_presses.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/world/world.h"

namespace engine {

void PointerPresses::deliver() {
    const Camera* camera = graphics().drawingCamera();
    if (input().pointerPressed() && camera) {
        const auto hit = physics().raycast(camera->screenRay(input().pointer()), camera->far);
        pressed_ = hit ? hit->object : nullptr;
        if (pressed_) world().notify(*pressed_, [](Component& each) { each.onPointerDown(); });
    }
    // Looked at after the press, so both arrive when they fall in one call.
    if (input().pointerReleased() && pressed_) {
        world().notify(*pressed_, [](Component& each) { each.onPointerUp(); });
        pressed_ = nullptr;
    }
}

}  // namespace engine
