#pragma once

#include "game/core/game.h"

namespace game {

/// The keys of the main game's saved progress. The texts are in players' saves: never change one.
class gameEnum : public Component {
public:
    static constexpr const char* Score = "Score";
    /// Campaign level n is open when n is at most this.
    static constexpr const char* LevelsUnlocked = "LevelsUnlocked";

    // Nine characters each; character n - 1 is '1' when item n is owned.
    static constexpr const char* Bikesunlocked = "100000000asdf";
    static constexpr const char* Jerseyunlocked = "100000000aaaa";
    static constexpr const char* Helmetsunlocked = "100000000asasas";
    static constexpr const char* Packsunlocked = "100000000asasdasd";
    static constexpr const char* Trouserunlocked = "100000000asdasdfasdfa";

    /// The player's coins.
    static constexpr const char* Earnedcash = "Cash";

    // "true" once that offer of free coins has been taken.
    static constexpr const char* Likeus = "Likeus";
    static constexpr const char* Download = "Download";
    static constexpr const char* Share = "Share";
};

}  // namespace game
