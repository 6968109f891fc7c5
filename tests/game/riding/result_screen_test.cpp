/*
 * Checks what the result scenes pay, unlock and show, and the time bonus by itself. The first test
 * writes a ride's results into the shared static state, loads a result scene and reads the store
 * and the texts. The second calls the bonus function directly, with no scene loaded.
 */
#include "game/riding/result_screen.h"

#include "engine/content/scenes.h"
#include "engine/platform/store.h"
#include "game/core/level_state.h"
#include "game/core/menu_state.h"
#include "game/core/ride_state.h"
#include "support/game_test.h"

namespace game {
namespace {

using Results = GameTest;

TEST_F(Results, PayHalfTheTotalAndOpenTheNextLevel) {
    struct Case {
        const char* scene;
        int seconds;
        int level;
        int coins;
        int levelsOpen;
    };
    play("load Empty");
    LeveltargetState::Scoretoassign = 3971;
    LeveltargetState::Timetoassign = 45;
    Motorcycle_ControllerState::score = 3;

    // At 45 s the total is 3971 + 3 flips at 10 + 3000 = 7001, and half of it, rounded down, is
    // 3500. At 46 s the bonus drops to 1000: 5001 pays 2500. Finishing level 4 with 5 open unlocks
    // nothing new.
    for (const Case& ride :
         {Case{"NewLevelComplete", 45, 5, 3500, 6}, Case{"NewLevelComplete", 46, 4, 2500, 5},
          Case{"Gamewin", 10, 5, 3500, 6}, Case{"NewLevelCompleteText", 46, 5, 2500, 6},
          Case{"GamewinText", 45, 5, 3500, 5}}) {
        SCOPED_TRACE(ride.scene);
        // The store is set anew for each case, or coins and levels would add up from one to the
        // next.
        play("store-int Cash 100\n store-int LevelsUnlocked 5");
        LeveltargetState::roundedRestSeconds = -ride.seconds;
        MenuState::Levelnumber = ride.level;
        triggercheckState::savepos = {9, 1, 0};
        // Time is stopped beforehand, so the timescale of 1 expected below must be the scene's
        // doing.
        setTimeScale(0);
        loadScene(ride.scene);
        play("wait 4\n expect timescale 1");

        EXPECT_EQ(store().getInt("Cash"), 100 + ride.coins);
        EXPECT_EQ(store().getInt("LevelsUnlocked"), ride.levelsOpen);
        EXPECT_EQ(triggercheckState::savepos, Vec3());
    }
    // These texts belong to the last case: 100 + 3500 = 3600 in cash.
    play(R"(expect text Scorelevel 3971
            expect text Flipsscore 30
            expect text Timebonus 3000
            expect text Totallevelscore 7001
            expect text Cash 3600)");
}

TEST(TrackLengthBonus, RewardsEveryTimeUpToTheLimit) {
    struct Case {
        int length;
        int seconds;
        int bonus;
    };
    // The pairs lie on both sides of a limit: the higher bonus ends before 40, 110 and 234 s for
    // lengths 1, 2 and 3. Length 0 pays nothing.
    for (const auto& [length, seconds, bonus] :
         {Case{1, 39, 3000}, Case{1, 40, 1000}, Case{1, 65, 1000}, Case{2, 55, 3000},
          Case{2, 109, 3000}, Case{2, 110, 1000}, Case{3, 233, 3000}, Case{3, 234, 1000},
          Case{0, 5, 0}}) {
        MenuState::lvldistance = length;
        LeveltargetState::roundedRestSeconds = -seconds;
        EXPECT_EQ(ResultScreen::bonusByTrackLength(), bonus) << length << ", " << seconds << " s";
    }
}

}  // namespace
}  // namespace game
