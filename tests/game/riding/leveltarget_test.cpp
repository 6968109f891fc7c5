/*
 * Checks the panel shown during a ride: its clock, the pause with its mute button, and the hints
 * for the controls. The fixture loads the panel's scene and sets the start flag. The tests then
 * let time pass, tap buttons or raise flags, and read the static state or the pictures that
 * result.
 */
#include "game/riding/leveltarget.h"

#include "engine/audio/audio.h"
#include "game/core/ride_state.h"
#include "support/game_test.h"

namespace game {
namespace {

class Display : public GameTest {
protected:
    Display() {
        play("load PANEL1");
        IntrocamState::nowstart = true;
    }

    // The wait gives the panel time to come in, and the last step makes sure that time has stopped
    // before a test relies on it.
    void pause() { play("tap 1240 675\n wait 1.2\n expect timescale 0"); }
};

TEST_F(Display, TheClockStandsStillInAPauseAndAfterTheFinish) {
    play("wait 10.2");
    EXPECT_EQ(Leveltarget::roundedRestSeconds, -10);
    pause();
    play("wait 5\n tap Pausecontinue\n wait 1");
    // The clock counts down from zero: 10.2 s, about 1 s while the panel comes in and 1 s after
    // resuming give -12. The 5 s at timescale 0 add nothing.
    EXPECT_EQ(Leveltarget::roundedRestSeconds, -12);  // the panel's second counts
    FinishblastState::isfinished = true;
    play("wait 3");
    EXPECT_EQ(Leveltarget::roundedRestSeconds, -12);
}

TEST_F(Display, APauseIsSilentAndMutingOutlastsItAndTheScene) {
    pause();
    EXPECT_EQ(audio().listenerVolume(), 0);
    play("tap Pausecontinue\n wait 0.5");
    EXPECT_EQ(audio().listenerVolume(), 1);

    // Resuming brought the volume back to 1 above, so a 0 after the replay can only come from the
    // mute.
    pause();
    play("tap Pausesound\n tap Pausereplay\n wait 0.5\n expect texture Pausesound sound_off");
    EXPECT_EQ(audio().listenerVolume(), 0);
    EXPECT_EQ(triggercheckState::savepos, Vec3(3, 1, 0));
}

TEST_F(Display, EachHintComesAndGoesOnceHoweverFastTheControlsArePressed) {
    Leveltarget::count = 4;

    std::map<std::string, std::string> history;  // of being on screen, without repeats
    for (int tick = 0; tick < 12 * kTicksPerSecond; ++tick) {
        play("wait 0.017");
        for (const char* hint : {"Accelhelp", "Brakehelp", "Righthelp", "Lefthelp"}) {
            const char state = named(hint).position().y > 0 ? '1' : '0';
            // A state is added only when it differs from the last, so 0, 0, 1, 1, 0 becomes "010".
            // A hint that came twice would give "01010".
            if (!history[hint].ends_with(state)) history[hint] += state;
        }
    }
    for (const auto& [hint, states] : history) EXPECT_EQ(states, "010") << hint;
}

TEST_F(Display, AHintWaitsForItsControlAndMakesWayForTheBoosterOnly) {
    play("wait 8\n expect visible Accelhelp 1\n expect visible Brakehelp 0");
    Leveltarget::isboost = true;
    play("wait 2\n expect visible Boosthelp 1\n expect visible Accelhelp 0");
    play("wait 4\n expect visible Boosthelp 0\n expect visible Brakehelp 0");
    play("wait 3\n expect visible Accelhelp 1");  // its control is still to be pressed
    Leveltarget::isboost = true;  // again: no second booster hint, and the hint is back soon
    play("wait 1.5\n expect visible Accelhelp 0\n expect visible Boosthelp 0");
    play("wait 3\n expect visible Accelhelp 1");
}

}  // namespace
}  // namespace game
