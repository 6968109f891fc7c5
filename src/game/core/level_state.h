#pragma once

#include "game/core/game.h"

// Statics of the running level. They carry over from scene to scene. Class X inherits XState.
namespace game {

struct LeveltargetState {
    static inline Ref<Object> Levelfailobj;

    static inline bool isreset = false;   // the next play scene starts fresh, with its intro
    static inline bool skipIt = false;    // reloaded after a crash, so no intro
    static inline bool ispaused = false;  // the pause panel or the fail overlay is up
    static inline bool isboost = false;   // the booster hint is due
    static inline int count = 0;          // step of the first level's hints

    static inline int Scoretoassign = 0;  // the level's base score
    static inline int Timetoassign = 0;   // its target time in seconds

    static inline float startTime = 0;
    /// Minus the seconds on the level clock, and the same in whole seconds.
    static inline float restSeconds = 0;
    static inline int roundedRestSeconds = 0;

    static void ResetTimer() { startTime = gameTime(); }
    static int secondsRidden() { return std::abs(roundedRestSeconds); }
};

struct IntrocamState {
    static inline bool isskiped = false;  // the intro flight is or was skipped
    static inline bool nowstart = false;  // the intro is over and the clock runs
};

struct muteState {
    static inline bool mute1 = false;  // sound is off; not saved
};

}  // namespace game
