#pragma once

#include "game/core/game.h"

namespace game {

/// Moves the editor's camera by six buttons, faster the longer one is held. Nothing presses them
/// any more.
class MainCamera : public Component {
public:
    static inline Ref<MainCamera> mee;

    bool LeftPressed = false;
    bool RightPressed = false;
    bool UpPressed = false;
    bool DownPressed = false;
    bool ZoominPressed = false;
    bool ZoomoutPressed = false;
    bool zoomend = false;
    bool nottouch = false;

    void onStart() override { mee = this; }
    void onFrame() override;

private:
    /// `direction` is 1 or -1.
    void step(int axis, int direction, bool counts);

    glm::ivec3 counts_{1};
};

}  // namespace game
