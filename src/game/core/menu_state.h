#pragma once

#include "game/core/game.h"

// Statics of the menu's classes that lower folders touch. Class X inherits XState.
namespace game {

/// The campaign's levels, the scenes LEVEL1 to LEVEL13; the last one's finish is the game's end.
inline constexpr int kCampaignLevels = 13;

/// What the player has chosen in the menu. None of it is saved.
struct MenuState {
    // The items being previewed, 1 to 9.
    static inline int bikenumber = 0;
    static inline int helmetcount = 0;
    static inline int jerseycount = 0;
    static inline int packcount = 0;
    static inline int paintcount = 0;  // trousers

    // The items equipped, 1 to 9.
    static inline int countbike = 0;
    static inline int counthelmet = 0;
    static inline int countjersey = 0;
    static inline int countpack = 0;
    static inline int countpaint = 0;

    static inline int Levelnumber = 0;   // campaign level, 1 to kCampaignLevels
    static inline int skyboxnumber = 0;  // theme of a user level, 0 to 4; -1 for none
    static inline int lvldistance = 0;   // length class of a user level, 1 to 3; 0 for none

    static inline bool Isdialymode = false;      // the level being played is the daily challenge
    static inline bool islevelcomplete = false;  // the menu is to open on its level page
    static inline bool Iscreatenew = false;      // a result screen's create button was used
    static inline bool InCrateLvl = false;
    static inline bool InDownloadLvl = false;
};

struct biketexturechangeState {
    /// Asks every bike part to take the livery of MenuState::bikenumber.
    static inline bool isbikeclicked = false;
};

}  // namespace game
