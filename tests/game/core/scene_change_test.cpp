/*
 * Plays short scripts against the game to check when one scene gives way to another.
 */
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/premenu.h"
#include "support/game_test.h"

namespace game {
namespace {

using SceneChange = GameTest;

TEST_F(SceneChange, TheSplashStaysOnceItHasBeenStopped) {
    play("wait 1");
    Premenu::runWithOutStop = false;
    play("wait 6\n expect scene Splash");
}

TEST_F(SceneChange, LoadingOpensItsTargetAfterASecondForAFreshStart) {
    play("load Empty");
    // Cleared first, so that finding it true afterwards shows that loading set it.
    LeveltargetState::isreset = false;
    loading::open("Empty");
    play("wait 0.9\n expect scene Loading\n await Empty 0.3");
    EXPECT_TRUE(LeveltargetState::isreset);
}

}  // namespace
}  // namespace game
