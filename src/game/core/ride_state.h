#pragma once

#include "game/core/game.h"

// Statics of the bike and its contacts that other classes touch. Class X inherits XState.
namespace game {

struct Motorcycle_ControllerState {
    static inline bool crash = false;
    static inline bool isControllable = true;
    static inline int score = 0;  // flip points of this ride; shown times 10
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
