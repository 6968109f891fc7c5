#pragma once

namespace engine {

class Window;

/// Posts the window's pending events to input(); F11 toggles full screen. False once the player has
/// asked to quit.
bool pumpSdlEvents(Window& window);

}  // namespace engine
