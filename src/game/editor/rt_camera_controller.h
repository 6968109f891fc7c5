#pragma once

#include "game/core/game.h"

namespace game {

/// Pans the main camera with a drag, and lets it slide on after the release.
class RTCameraController : public Component {
public:
    static inline Ref<RTCameraController> me;

    // The camera goes no further left or down than these, nor further right or up than a level
    // text reaches.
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
    void notePointer();
    void drag(Vec3& camera);
    void fling(Vec3& camera);

    bool cameraSliderOn = true;
    bool mouseDown = false;
    float initx = 0, inity = 0;          // the pointer, a frame ago
    float xdiff = 0, ydiff = 0;          // pixels it moved in the last frame
    float XoutSpeed = 0, YoutSpeed = 0;  // metres a frame
};

}  // namespace game
