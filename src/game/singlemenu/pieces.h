#pragma once

#include "game/core/slides.h"

// The scene's names for the buttons, and what the slides of all screens have in common.
namespace game::single {

using Name = const char*;

inline constexpr Name Coinsbtn = "Coins";
inline constexpr Name Previousbtn = "Previous";
inline constexpr Name Nextbtn = "Next";

// The main screen.
inline constexpr Name Playbtn = "Play";
inline constexpr Name dailychallengebtn = "dailychallenge";
inline constexpr Name userlevelsbtn = "userlevels";
inline constexpr Name Achievementsbtn = "Achievements";
inline constexpr Name Leaderboardbtn = "Leaderboard";
inline constexpr Name Settingsbtn = "Settings";
inline constexpr Name Footermenbtn = "Footermenu";
inline constexpr Name Footerdownbtn = "Footerdown";
inline constexpr Name Moregamesbtn = "Moregames";

// The settings.
inline constexpr Name Settingsbackbtn = "Settingsback";
inline constexpr Name Setmgbtn = "Setmoregames";
inline constexpr Name Brenlowbtn = "Brenlow";
inline constexpr Name Soundbtn = "Sound";

// The hub and the screens that it leads to.
inline constexpr Name userlvlbackbtn = "Userlvlback";
inline constexpr Name createlvlbtn = "Cratelvl";
inline constexpr Name downloadlvlbtn = "dwnloadlvl";
inline constexpr Name creatlvl2backbtn = "creatlvl2back";
inline constexpr Name createbtn = "Create";
inline constexpr Name downlvlback = "downlvlback";
inline constexpr Name downloadbtn = "downloadbtn";

// The create form.
inline constexpr Name creatlvlbackbtn = "creatlvlback";
inline constexpr Name createstartbtn = "CreateStarts";
inline constexpr Name Theme1btn = "Theme1";
inline constexpr Name Theme2btn = "Theme2";
inline constexpr Name Theme3btn = "Theme3";
inline constexpr Name Theme4btn = "Theme4";
inline constexpr Name Theme5btn = "Theme5";
inline constexpr Name Distance1btn = "Distance1";
inline constexpr Name Distance2btn = "Distance2";
inline constexpr Name Distance3btn = "Distance3";

// The level select and the upgrade store.
inline constexpr Name Levelshomebtn = "Levelshome";
inline constexpr Name Upgradehomebtn = "Upgradehome";
inline constexpr Name Upgradetitlebtn = "Upgradetitle";
inline constexpr Name Gotoplaybtn = "Gotoplay";
inline constexpr Name Bikebtn = "Bike";
inline constexpr Name Helmetbtn = "Helmet";
inline constexpr Name Jacketbtn = "Jacket";
inline constexpr Name Packbtn = "Pack";
inline constexpr Name Paintbtn = "Paints";

// The coin store.
inline constexpr Name Storehomebtn = "Storehome";
inline constexpr Name Freecoinsbtn = "Freecoins";

inline constexpr float kTopRow = 0.925f;
inline constexpr float kAbove = 1.5f;
inline constexpr float kBelow = -1.5f;

/// Most screens arrive late enough for the last one to have left.
inline constexpr Motion kArrive{.time = 1, .delay = 1.75f};

constexpr Motion leave(float time, float delay) {
    return {.time = time, .delay = delay, .ease = Ease::easeInExpo};
}

/// Rows that take all of `pieces` to one height.
Slides toHeight(float y, const std::vector<ScreenPiece>& pieces);

/// The slide of a screen that goes. It first calls off whatever its pieces were told before: an
/// arrival that is still waiting would start later, and bring them in over the next screen.
void park(const Slides& rows, const Motion& timing);

/// The top row is a screen's own `pieces` with the coin button and its count.
void topRowIn(const std::vector<ScreenPiece>& pieces, const Motion& timing);
void topRowOut(const std::vector<ScreenPiece>& pieces, const Motion& timing);

}  // namespace game::single
