#pragma once

#include "game/core/game.h"

// Statics of the bike and its contacts that other classes touch. Class X inherits XState.
namespace game {

/// The rider of the bike in play, in either game.
class RiderState {
public:
    /// He has come off his bike: what a player sees as a crash. Each game's bike sets it as its
    /// rider falls, and clears it as it starts and as it goes, so that a fall lasts while its
    /// wreck lies there. Scripts, the test rider and the game read it alike, through
    /// riderHasCrashed().
    static bool fallen() { return hasFallen; }
    static void setFallen(bool now) { hasFallen = now; }

private:
    static inline bool hasFallen = false;
};

inline bool riderHasCrashed() {
    return RiderState::fallen();
}

struct Motorcycle_ControllerState {
    static inline bool struck = false;  // something has struck the rider; the bike throws him off
    static inline bool isControllable = true;
    static inline int score = 0;          // flip points of this ride; shown times 10
    static inline bool onGround = false;  // the rear wheel stands on something tagged "Ground"
};

struct BodyTriggerCsState {
    /// A test ride or the tutorial has reached its end; nothing crashes the rider any more.
    static inline bool EditorlevelComplete = false;
    /// The end of a user-built level has been reached, in any scene.
    static inline bool Islevelcompleted = false;
};

struct triggercheckState {
    static inline Vec3 savepos{};  // the last save point touched; zero for none
};

struct FinishblastState {
    static inline bool isfinished = false;  // the front wheel has crossed the finish line
};

}  // namespace game
