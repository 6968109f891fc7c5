#pragma once

#include "engine/audio/sound_clip.h"
#include "game/core/level_state.h"
#include "game/riding/heads_up_display.h"
#include "game/riding/level_clock.h"

namespace game {

/// The heads-up display of a campaign or user level, with the clock and the first level's hints.
class Leveltarget : public HeadsUpDisplay, public LeveltargetState {
public:
    std::vector<Sound> Audiosounds;

    /// Switches the level's music to the second of `Audiosounds`.
    void Changeclip();

    void describe(Schema& schema) override;
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    void setPaused(bool paused) override { ispaused = paused; }
    void replayAfterCrash() override;
    void replayFromPause() override;

    Routine teachControls();
    void updateHints();

    LevelClock clock_;
    Ref<Object> helpobj;       // the hints' parent; only in the first level
    bool boosted_ = false;     // the booster's hint has been shown
    int boosts_ = 0;           // touches of the booster's marker
    float hintsResumeAt_ = 0;  // game time, s, at which the controls' hints may come back
};

}  // namespace game
