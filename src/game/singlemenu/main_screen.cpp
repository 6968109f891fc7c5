// The main screen with its daily challenge, and the settings.
#include "engine/base/log.h"
#include "game/core/daily_rule.h"
#include "game/core/editor_state.h"
#include "game/core/menu_pages.h"
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"
#include "game/userlevels/level_parser.h"

namespace game {

using namespace single;

// Runs the main screen and the settings, and decides whether a press on the daily challenge may
// start it. The button lists tie each press to an action, mostly a change of screen. Opening the
// hub sets enterusrlvlpage, which keeps the coin store shut until Menuup clears it. The daily
// functions are static and work on shared state, so the hub's button uses pressDaily as well.
Buttons SingleMenu::mainButtons() {
    const auto openHub = [this] {
        enterusrlvlpage = true;
        prevCreatedState::lvledit = false;
        change(&SingleMenu::Userlvlsup);
    };
    return {{dailychallengebtn, pressDaily},
            {Playbtn, changeTo(&SingleMenu::Levelsup)},
            {userlevelsbtn, openHub},
            {Settingsbtn, changeTo(&SingleMenu::Settingsup)},
            {Achievementsbtn, [] { logDebug("ach here"); }},
            {Leaderboardbtn, [] { logDebug("lb here"); }}};
}

Buttons SingleMenu::settingsButtons() {
    return {{Settingsbackbtn, changeTo(&SingleMenu::Menuup)}};
}

void SingleMenu::Menuup() {
    enterusrlvlpage = false;
    Storecheck = {&SingleMenu::Menuup, &SingleMenu::Menudown, &SingleMenu::mainButtons};
    // This is a little earlier than kArrive, and rows with a delay of their own, such as the coin
    // button with 1.3, do not wait for it.
    const Motion timing{.time = 1, .delay = 1.5f};
    topRowIn({Achievementsbtn, Leaderboardbtn, Settingsbtn, Footermenbtn}, timing);
    slide({{Coinsbtn, {.alpha = 0.5f, .delay = 1.3f}},
           {Playbtn, {.y = 0.09088022f}},
           {userlevelsbtn, {.y = 0.00365f}},
           {dailychallengebtn, {.y = 0.003650427f, .delay = 1.3f}},
           {LevelParser::displaytimer, {.y = 0.04911889f, .delay = 1.3f}},
           {Footerdownbtn, {.y = 0, .delay = 1.35f}},
           {Moregamesbtn, {.y = 0}}},
          timing);
    Freecoinsdown();
    if (views_.isTourDue()) startRoutine(views_.waitformaincam());
}

void SingleMenu::Menudown() {
    const Motion timing = leave(1, 0.5f);
    topRowOut({Achievementsbtn, Leaderboardbtn, Settingsbtn, Footermenbtn}, timing);
    park(toHeight(kBelow, {Playbtn, Footerdownbtn, Moregamesbtn}), timing);
    park(toHeight(-1, {userlevelsbtn, dailychallengebtn}), timing);
    // The countdown's text goes to -0.5, the height at which onDestroy also leaves it.
    park({{LevelParser::displaytimer, {.y = -0.5f}}}, {.time = 1, .delay = 0.5f});
}

void SingleMenu::Settingsup() {
    Storecheck = {&SingleMenu::Settingsup, &SingleMenu::Settingsdown, &SingleMenu::settingsButtons};
    topRowIn({"Settingsfooter", Settingsbackbtn}, kArrive);
    slide({{Setmgbtn, {.y = 0}}, {Soundbtn, {.y = 0}}, {Brenlowbtn, {.alpha = 1}}}, kArrive);
    Freecoinsdown();
}

void SingleMenu::Settingsdown() {
    const Motion timing = leave(0.75f, 0.5f);
    topRowOut({"Settingsfooter", Settingsbackbtn}, timing);
    park({{Setmgbtn, {.y = kBelow}}, {Soundbtn, {.y = kBelow}}, {Brenlowbtn, {.alpha = 0}}},
         timing);
}

bool SingleMenu::hasDailyLevel() {
    // A name needs at least three characters to count as a level. startUp dims both daily buttons
    // to 0.2 when there is none.
    return DorrikJsonListParserState::dailyChallengelevelName.size() > 2;
}

void SingleMenu::pressDaily() {
    // While startime is set, a press is ignored without a sound or a note.
    if (!LevelParser::startime) validateDailyChallange();
}

// Here it is the attempt that uses up the day, won or lost; one that cannot start uses nothing.
void SingleMenu::validateDailyChallange() {
    const bool isOpen = daily::isOpen();
    logDebug("{}", isOpen ? "You Can play it" : "No you cant");
    if (!isOpen) {
        playUiSound("denied");
        return showWait();
    }
    // The day is marked inside the callback and not after the call, so an attempt that never
    // reports itself opened leaves the day unused.
    LevelParser::mee->playDailyChallenge({.opened = [] {
        daily::mark();
        if (!LevelParser::dialychallenge) showWait();
    }});
}

void SingleMenu::showWait() {
    LevelParser::displaytimer->text = "Wait..";
    // The hub has a note of its own; the main screen has only the countdown's text.
    if (Object* note = findNamed("Daily note")) note->get<ScreenText>().text = "Wait..";
}

}  // namespace game
