#pragma once

#include "engine/gui/style.h"
#include "game/core/game.h"

namespace game {

/// The running time of a ride, from LeveltargetState::ResetTimer on.
class LevelClock {
public:
    LevelClock();

    /// For the interface pass. Shows the time and leaves it in LeveltargetState, where the result
    /// screens find the last one shown.
    void show() const;

private:
    GuiStyle myStyle;
};

}  // namespace game
