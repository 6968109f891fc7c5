#pragma once

#include "game/core/game.h"

namespace game {

/// Whether a point, in pixels from the bottom left, is on one of the editor's controls that is
/// shown: the interface's bar and buttons, the view's own buttons or the pause panel. A press there
/// is that control's alone, and neither the handle nor the pan takes it.
bool isOnControl(const Vec2& point);

}  // namespace game
