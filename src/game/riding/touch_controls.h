#pragma once

#include "game/core/game.h"

// The four riding controls are the pictures below the object "Controls".
namespace game {

void moveControlsOnScreen();
/// Out of reach of fingers and keys alike.
void moveControlsOffScreen();
void showControls(bool shown);

}  // namespace game
