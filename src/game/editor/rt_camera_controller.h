#pragma once

#include "game/core/game.h"

namespace game {

/// Pans the main camera with a drag, and lets it slide on after the release.
class RTCameraController : public Component {
public:
    static inline Ref<RTCameraController> me;

    // The camera goes no further left or down than these.
    float XLimit = 0;
    float YLimit = -10;
    float moveOffset = 0.01f;  // metres to the pixel

    /// Switches the pan, and forgets any drag or slide.
    void cameraSliderOnn(bool on);
    void swipedit();

    void describe(Schema& schema) override;
    void onStart() override { me = this; }
    void onFrame() override;

private:
    void drag(Vec3& camera);
    void fling(Vec3& camera);

    bool cameraSliderOn = true;
    bool mouseDown = false;
    Vec2 previous_{};  // the pointer, a frame ago
    Vec2 diff_{};      // pixels it moved in the last frame
    Vec2 outSpeed_{};  // metres a frame
};

}  // namespace game
