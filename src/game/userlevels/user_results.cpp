// The result screens that follow a user level in a scene of their own.
#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "game/core/daily_rule.h"
#include "game/core/editor_state.h"
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/riding/box_result_screen.h"
#include "game/riding/text_result_screen.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

/// Pays for the daily challenge and closes it until tomorrow.
class CongratsPage : public BoxResultScreen {
public:
    Ref<ScreenText> timerTxt;

    void describe(Schema& schema) override {
        BoxResultScreen::describe(schema);
        schema.field("timerTxt", timerTxt);
    }

    void onStart() override {
        // The mode ends as the screen starts and not on a button, so both ways out reach the menu
        // with it off.
        MenuState::Isdialymode = false;
        daily::mark();
        LevelParser::dialychallenge = true;
        showTime(LeveltargetState::secondsRidden());
        // The pieces given a delay follow the board one after another, from 0.8 to 1 second after
        // the start.
        open({{Board, {.x = 0.03f, .y = 0.07f}},
              {share, {.x = 0.71f, .y = 0.08f, .delay = 0.8f}},
              {Next, {.x = 0.79f, .y = 0.5f, .delay = 0.9f}},
              {moregames, {.x = 0.8f, .y = 0.28f, .delay = 1}},
              {home, {.x = 0.13f, .y = 0.83f, .delay = 0.9f}},
              {"watchvideo", {.x = 0.08f, .delay = 0.9f}}});
        // Paid on start, so a player who leaves before the slides have ended still has the bonus
        // and the next level. The amount is fixed, unlike in Level_User, where it depends on the
        // track.
        award(kSlowBonus);
        unlockNextLevel();
    }

private:
    void showTime(int ridden) const {
        timerTxt->fontSize = screenWidth() / 30;
        // Whole minutes, then the seconds left over: 150 seconds show as "2 : 30".
        timerTxt->text = fmt::format("{} : {}", ridden / 60, ridden % 60);
        // The offset is in pixels, so the fractions are scaled by the screen's size: 1000 by 500
        // gives 150 and 28. It is worked out once, when the screen starts.
        timerTxt->pixelOffset = Vec2(0.15f, 0.056f) * Vec2(screenWidth(), screenHeight());
    }

    Buttons buttons() override {
        const auto loadMenu = [] { loading::open("Menu"); };
        return {{"Next", loadMenu}, {"Home", loadMenu}};
    }
};

/// The text style's screen for any user level. It does not close the daily challenge.
class Level_User : public TextResultScreen, public Level_UserState {
public:
    void onStart() override {
        open({{"Fb", {.x = 0.17f, .delay = 1.5f}}, {"Next", {.y = 0, .delay = 2}}});
        slideHeaderIn();
        awardAndShow(bonusByTrackLength());
        unlockNextLevel();
        // Only read here and not cleared, so the mode outlasts this screen. In daily mode the two
        // labels fade in and Replay gets no slide; otherwise the labels fade out to nothing and
        // Replay slides in last, after 2.5 seconds.
        if (MenuState::Isdialymode) {
            slide("DailyChallenge",
                  {.alpha = 0.2f, .time = 0.2f, .delay = 0.5f, .ease = Ease::easeInExpo});
            slide("Congrats", {.alpha = 0.5f, .delay = 1.25f});
        } else {
            slide({{"DailyChallenge"}, {"Congrats"}}, {.alpha = 0, .delay = 1.25f});
            slide("Replay", {.y = 0, .time = 0.5f, .delay = 2.5f});
        }
    }

private:
    // The same for every track; only the bonus in onStart varies with the length.
    int levelScore() const override { return 1500; }

    Buttons buttons() override {
        return {{"Next",
                 [] {
                     // Set before the menu is loaded, so that the menu can find it. Home leads to
                     // the same scene but leaves the flag as it was, which is the one difference
                     // between the two buttons.
                     MenuState::islevelcomplete = true;
                     loadScene("Menu");
                 }},
                {"Home", [] { loadScene("Menu"); }},
                {"Replay", [] { loadScene("LEVEL_USERS"); }}};
    }
};

}  // namespace

ENGINE_COMPONENT(CongratsPage);
ENGINE_COMPONENT(Level_User);

}  // namespace game
