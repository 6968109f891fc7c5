#pragma once

#include "game/core/game.h"
#include "game/themed/static_variables.h"

// Saved progress. Rows and grids are stored as their numbers, each followed by "_".
namespace game::themed {

int totalCoins();
void storeTotalCoins(int coins);
/// Stops at the most coins that can be stored.
void addToTotalCoins(int coins);

// These write what StaticVariables holds.
void storeUnlockedLevels();
void storeBestTimes();
void storeOwnership();
/// StaticVariables learns of it from the next UnlockSetter.
void storeAllLevelsOpen();

/// Whether no level of that world may be played yet.
bool isWorldLocked(int theme);
/// Whether the level that currentTheme and levelNumber name exists and may be played.
bool isChosenLevelOpen();
/// The next attempt begins at the start, with no coins or time carried over.
void forgetCheckPoint();

/// Reads saved progress into StaticVariables. It also forgets the check point, so no scene on the
/// way from a death to the next attempt may hold one.
class UnlockSetter : public Component {
public:
    void onStart() override;

    /// Once the first of them has read the saved progress in this run. A test that starts the game
    /// afresh in the same process clears it, as a new run has it.
    static inline bool setUnlockValues = false;

private:
    static void SetUnlockedBikesandCharactersandLevelsandBesTimes();
    static void CheckUnlockLevels();
};

}  // namespace game::themed
