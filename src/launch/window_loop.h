#pragma once

#include "launch/session.h"

namespace launch {

/// Plays the session in its window, in real time, until the player quits.
void playInWindow(Session& session);

}  // namespace launch
