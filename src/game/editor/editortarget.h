#pragma once

#include "game/core/editor_state.h"
#include "game/riding/heads_up_display.h"
#include "game/riding/level_clock.h"

namespace game {

/// The editor's heads-up display: the pause, which also saves the level, and a test ride's clock.
/// A scene lists it before MainView, whose opening glide sets the `ispaused` that this clears.
class Editortarget : public HeadsUpDisplay, public EditortargetState {
public:
    static inline float startTime = 0;
    static void ResetTimer() { startTime = gameTime(); }

    /// Plays its own object's music in place of the camera's.
    void Changeclip();

    void onStart() override;
    void onInterface() override;

private:
    void setPaused(bool paused) override { ispaused = paused; }
    void replayAfterCrash() override;
    void replayFromPause() override;
    void leaveFromPause() override;
    void pause();

    LevelClock clock_;
};

}  // namespace game
