#pragma once

#include "game/core/game.h"

namespace game {

/// Turns clockwise at 50 degrees a second.
class Rotate : public Component {
public:
    void onFrame() override { object().rotate({0, 0, -50 * frameTime()}); }
};

}  // namespace game
