/*
 * Carries progress between the store's text and the arrays in State. readRow and readGrid parse
 * and repair the text, written turns arrays back into it, and the store functions save one kind
 * each. UnlockSetter reads everything once in a run but reads the levels again at each start, so
 * newly opened levels must be stored before the next one starts or they are lost.
 */
#include "game/themed/progress.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/store.h"

namespace game::themed {
namespace {

struct StoredList {
    const char* key;
    const char* defaults;
    // A stored number above this is ignored: flags are 0 or 1, while a time may be any int from 0
    // up.
    int highest;
};
constexpr StoredList kLevels{"UnlockedLevels", "1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0", 1};
constexpr StoredList kBikes{"UnlockedBikes", "1_0_0_0_0", 1};
constexpr StoredList kRiders{"UnlockedCharacters", "1_0_0_0_0", 1};
constexpr StoredList kTimes{"BestTime", "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_",
                            std::numeric_limits<int>::max()};
constexpr const char* kCoins = "TotalCoins";

/// The stored numbers from position `first` on. A missing or damaged one takes its default, and
/// none is below it: what is open from the start (the first level, bike and rider) stays open
/// whatever a damaged save says, since no play closes it again.
template <size_t Count>
void readRow(const StoredList& list, std::array<int, Count>& row, size_t first = 0) {
    if (store().getText(list.key).empty()) store().setText(list.key, list.defaults);
    row.fill(0);
    // The defaults go in first and the stored numbers can only raise them. With five bikes and a
    // save of "0_1_x_7_0", the row becomes 1, 1, 0, 0, 0: the default holds the first at 1, "x" is
    // no number, and 7 is above the highest. A save that is too short leaves the rest at their
    // defaults.
    for (const std::string& text : {std::string(list.defaults), store().getText(list.key)}) {
        const std::vector<std::string> parts = split(text, '_');
        for (size_t i = 0; i < Count && first + i < parts.size(); ++i) {
            const std::optional<int> value = parseInt(parts[first + i]);
            if (value && *value >= 0 && *value <= list.highest) row[i] = std::max(row[i], *value);
        }
    }
}

void readGrid(const StoredList& list, LevelGrid& grid) {
    for (size_t theme = 0; theme < grid.size(); ++theme) {
        // All themes share one text, so theme 2 begins at position 2 * kLevelsPerTheme.
        readRow(list, grid[theme], theme * kLevelsPerTheme);
    }
}

template <size_t Count>
std::string written(const std::array<int, Count>& row) {
    // The closing "_" lets rows be joined without a separator: 1, 0 and 0, 0 give "1_0_" and
    // "0_0_", together "1_0_0_0_".
    return fmt::format("{}_", fmt::join(row, "_"));
}

std::string written(const LevelGrid& grid) {
    std::string text;
    for (const auto& row : grid) text += written(row);
    return text;
}

}  // namespace

int totalCoins() {
    return store().getInt(kCoins);
}

void storeTotalCoins(int coins) {
    store().setInt(kCoins, coins);
}

void addToTotalCoins(int coins) {
    store().addInt(kCoins, coins);
}

void storeUnlockedLevels() {
    store().setText(kLevels.key, written(State::unlockedLevels));
}

void storeBestTimes() {
    const std::string times = written(State::bestTime);
    logDebug("BestimeData {}", times);
    store().setText(kTimes.key, times);
}

void storeOwnership() {
    store().setText(kBikes.key, written(State::unlockedBikes));
    store().setText(kRiders.key, written(State::unlockedCharacters));
}

void storeAllLevelsOpen() {
    store().setText(kLevels.key, "1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_1_");
}

bool isWorldLocked(int theme) {
    return std::ranges::none_of(State::unlockedLevels.at(theme),
                                [](int flag) { return flag == 1; });
}

bool isChosenLevelOpen() {
    // The limit is tested first, since at() throws on a number past the last level.
    return State::levelNumber < kLevelsPerTheme &&
           State::unlockedLevels.at(State::currentTheme).at(State::levelNumber) == 1;
}

void forgetCheckPoint() {
    State::checkPointCrossed = false;
    State::coinTempCount = 0;
    State::tempGameTime = 0;
}

ENGINE_COMPONENT(UnlockSetter);

void UnlockSetter::onStart() {
    // The exchange gives the old value and sets the flag at once, so this block runs for the first
    // UnlockSetter only. Run again, it would undo the player's choice of theme and switch the
    // sound back on.
    if (!std::exchange(setUnlockValues, true)) {
        State::currentTheme = 0;
        SetUnlockedBikesandCharactersandLevelsandBesTimes();
        State::soundPlaying = true;
        State::volume = 1;
    }
    forgetCheckPoint();
    // Reading the levels again is what brings in the text that storeAllLevelsOpen wrote.
    CheckUnlockLevels();
}

void UnlockSetter::SetUnlockedBikesandCharactersandLevelsandBesTimes() {
    readRow(kBikes, State::unlockedBikes);
    readRow(kRiders, State::unlockedCharacters);
    CheckUnlockLevels();
    readGrid(kTimes, State::bestTime);
}

void UnlockSetter::CheckUnlockLevels() {
    readGrid(kLevels, State::unlockedLevels);
}

}  // namespace game::themed
