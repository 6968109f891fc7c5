#pragma once

#include <array>

namespace game::themed {

inline constexpr int kThemeCount = 3;
inline constexpr int kLevelsPerTheme = 5;
inline constexpr int kItemCount = 6;  // of bikes, and of riders

using LevelGrid = std::array<std::array<int, kLevelsPerTheme>, kThemeCount>;  // [theme][level]
using ItemRow = std::array<int, kItemCount>;

/// All that Pellwyn Ride remembers from scene to scene. Every number counts from 0.
struct StaticVariables {
    // What the player has chosen. None of it outlasts the program.
    static inline int currentTheme = 0;
    static inline int levelNumber = 0;
    static inline int bikeNumber = 0;
    static inline int characterNumber = 0;
    static inline bool soundPlaying = false;
    static inline int volume = 0;           // of the listener: 0 or 1
    static inline bool menuLoaded = false;  // while false, the loading scene leads to the menu

    // The attempt in progress.
    static inline int coinCount = 0;
    static inline int zombieCount = 0;
    static inline float gameTime = 0;  // whole seconds

    // What a death after the check point carries into the next attempt.
    static inline bool checkPointCrossed = false;
    static inline int coinTempCount = 0;
    static inline float tempGameTime = 0;

    // Saved progress; see progress.h. A flag is 1 for open or owned.
    static inline LevelGrid unlockedLevels{};
    static inline LevelGrid bestTime{};  // whole seconds; 0 for none yet
    static inline ItemRow unlockedBikes{};
    static inline ItemRow unlockedCharacters{};

    static constexpr ItemRow bikesCost{0, 5000, 15000, 25000, 50000, 20000};
    static constexpr ItemRow charCost = bikesCost;
};

using State = StaticVariables;  // for short

}  // namespace game::themed
