/*
 * Turns six button flags into camera moves, frame by frame, with a running count for each axis
 * that sets the speed. A selected object or a moving palette suspends this, and a released pointer
 * clears the flags, so a move lasts only while the pointer is held.
 */
#include "game/editor/leftovers/main_camera.h"

#include "engine/input/input.h"
#include "game/editor/inventory.h"
#include "game/editor/rt_controller.h"

namespace game {
namespace {

constexpr int kFullZoom = 100;

}  // namespace

ENGINE_COMPONENT(MainCamera);

void MainCamera::onFrame() {
    if (RTController::selectedObject || Inventory::InventoryMoving) return;
    nottouch = !input().pointerHeld();
    if (nottouch) {
        // Changes only at either end of the zoom count; between the ends the last answer stands.
        if (counts_.z >= kFullZoom || counts_.z <= 1) zoomend = counts_.z >= kFullZoom;
        LeftPressed = RightPressed = UpPressed = DownPressed = false;
        ZoominPressed = ZoomoutPressed = false;
    }
    if (RightPressed) step(0, 1, true);
    if (LeftPressed) step(0, -1, counts_.x > 0);
    if (UpPressed) step(1, 1, true);
    if (DownPressed) step(1, -1, counts_.y > 0);
    if (ZoominPressed) step(2, 1, counts_.z < kFullZoom);
    if (ZoomoutPressed) step(2, -1, counts_.z > 0);
}

void MainCamera::step(int axis, int direction, bool counts) {
    if (counts) counts_[axis] += 2 * direction;
    Vec3 speed = Vec3(counts_) / 1000.0f;
    // A first step right takes x from 1 to 3: the speed is 0.3 along x, but only 0.001 along y and
    // z.
    speed[axis] = float(direction * counts_[axis]) / 10;
    object().translate(speed * frameTime());
}

}  // namespace game
