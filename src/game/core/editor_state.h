#pragma once

#include "game/core/game.h"

// Statics of the editor and the user levels that lower folders touch. Class X inherits XState.
namespace game {

struct MainViewState {
    static inline bool nowinTestMode = false;
    /// The placed pieces in the order of the level text. Entries may be dead.
    static inline std::vector<Ref<Object>> allobjs;
    /// The panel that opens at the end of a test ride.
    static inline Ref<Object> NewlevelCompletesetup;
};

struct CrashsetupState {
    /// The panel that opens at the end of a user level.
    static inline Ref<Object> NewlevelCompletesetup;
};

struct RTControllerState {
    /// The pieces that may be picked. Entries may be dead.
    static inline std::vector<Ref<Object>> InventortList;
};

struct InventoryState {
    static inline bool IsTestingModeEnabled = false;  // the palette is hidden
};

struct TutorialCheckState {
    static inline bool inTutorialMoode = false;
};

struct EditortargetState {
    static inline bool ispaused = false;  // the editor takes no input
};

struct prevCreatedState {
    static inline bool lvledit = false;            // the editor works on a saved level
    static inline std::string overwriteLevelName;  // that level's code
};

struct NewLvlCompleteUsercreatingState {
    /// Which result screen's create button led back to the menu; "null" for none.
    static inline std::string prevScene = "null";
    static inline std::string NameString;  // the creator's name
};

struct Level_UserState {
    static inline bool Isdailychallenge = true;
};

}  // namespace game
