/*
 * Settles the attempt's numbers from State into the stored progress and shows the outcome, nearly
 * all of it within onStart. Where a text shows a stored figure, the storing comes first:
 * SetBestTime decides the record before writing it out, and the coins are added before the total
 * is read. SetTime outlives the start as a routine that counts the player's time up on the screen.
 */
#include <cmath>

#include "engine/base/log.h"
#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "game/themed/clock_text.h"
#include "game/themed/music.h"
#include "game/themed/progress.h"

namespace game::themed {

/// Settles a finished attempt (best time, coins, the next level) and shows how it went.
class LevelComplete : public Component {
public:
    Ref<ScreenText> _yourTime, _bestTime, _totalCoins, _coinCount, _enemyCount;
    Ref<ScreenPicture> _nextLevel;

    static std::string SetTimrFormat(float time) { return clockText(time); }

    void describe(Schema& schema) override;
    void onStart() override;

private:
    static constexpr const char* _levelComplete = "PellwynRideParticle/levelComplete";

    void SetFontSize() const;
    void SetBestTime() const;
    static void UnlockNextLevel();
    Routine SetTime();
};

ENGINE_COMPONENT(LevelComplete);

void LevelComplete::describe(Schema& schema) {
    schema.field("_yourTime", _yourTime);
    schema.field("_bestTime", _bestTime);
    schema.field("_totalCoins", _totalCoins);
    schema.field("_coinCount", _coinCount);
    schema.field("_enemyCount", _enemyCount);
    schema.field("_nextLevel", _nextLevel);
    schema.method("levelCompleteAdd", [] { logDebug("level complete"); });
}

void LevelComplete::onStart() {
    callLater("levelCompleteAdd", 0.7f);
    forgetCheckPoint();
    SetFontSize();
    SetBestTime();
    addToTotalCoins(State::coinCount);
    _totalCoins->text = std::to_string(totalCoins());
    // Levels count from 0, so 4 is the last of a theme and gets no button onward, though
    // UnlockNextLevel may still open the next theme's first level.
    if (State::levelNumber == kLevelsPerTheme - 1) _nextLevel->setEnabled(false);
    UnlockNextLevel();
    changeMusic(loadSound(_levelComplete));
    _coinCount->text = fmt::format("{:03}", State::coinCount);
    _enemyCount->text = fmt::format("{:03}", State::zombieCount);
    startRoutine(SetTime());
}

void LevelComplete::SetFontSize() const {
    _yourTime->fontSize = screenWidth() / 32;
    _coinCount->fontSize = _enemyCount->fontSize = screenWidth() / 64;
    // A screen 1024 wide gives 20 here, against 32 for the player's time and 16 for the two
    // counts.
    _bestTime->fontSize = _totalCoins->fontSize = int(std::lrint(screenWidth() / 51.2));
}

void LevelComplete::SetBestTime() const {
    int& best = State::bestTime.at(State::currentTheme).at(State::levelNumber);
    // A stored 0 means no time yet, so a first finish is always taken. An equal time is stored
    // again with the same value.
    if (best == 0 || State::gameTime <= float(best)) {
        best = int(std::lrint(State::gameTime));
        storeBestTimes();
    }
    _bestTime->text = SetTimrFormat(float(best));
}

void LevelComplete::UnlockNextLevel() {
    // Numbers the levels straight through all themes: theme 0, level 4 gives 5, which splits again
    // into theme 1, level 0. After theme 2, level 4 the result is 15, past the grid, and nothing
    // is opened.
    const int next = State::currentTheme * kLevelsPerTheme + State::levelNumber + 1;
    if (next < kThemeCount * kLevelsPerTheme) {
        State::unlockedLevels.at(next / kLevelsPerTheme).at(next % kLevelsPerTheme) = 1;
    }
    storeUnlockedLevels();
}

Routine LevelComplete::SetTime() {
    // The end is included, so a time of 0 still writes its text once, and 90 seconds write 91
    // texts with a wait of 0.01 s after each.
    for (int second = 0; float(second) <= State::gameTime; ++second) {
        _yourTime->text = SetTimrFormat(float(second));
        co_await seconds(0.01f);
    }
}

}  // namespace game::themed
