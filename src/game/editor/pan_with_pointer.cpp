#include "engine/render/camera.h"
#include "game/editor/rt_camera_controller.h"

namespace game {

/// Sets the speed of its object's camera pan so that the track stays under the pointer, whatever
/// the zoom and the size of the screen.
class PanWithPointer : public Component {
public:
    void onFrame() override {
        const Camera& camera = mainCamera();
        const float toTrack = -camera.object().position().z;
        object().get<RTCameraController>().moveOffset = glm::distance(
            camera.screenToWorld({0, 0, toTrack}), camera.screenToWorld({1, 0, toTrack}));
    }
};

ENGINE_COMPONENT(PanWithPointer);

}  // namespace game
