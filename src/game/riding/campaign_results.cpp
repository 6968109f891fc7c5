// The four result screens of the campaign: one after a level and one after the last, in each style.
#include "game/core/editor_state.h"
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/riding/box_result_screen.h"
#include "game/riding/text_result_screen.h"

namespace game {
namespace {

using WayToMenu = void (*)();

// Used by the two text screens and the box screen of the last level. NewLvlComplete goes through
// loadMenu instead, and each screen has to give all its buttons the same way.
void straightToMenu() {
    loadScene("Menu");
}

void loadMenu() {
    loading::open("Menu");
}

// The way to the menu is a plain function pointer that the lambda copies, so the button still
// works after this call has returned.
Button nextButton(WayToMenu goToMenu) {
    return {"Next", [goToMenu] {
                MenuState::islevelcomplete = true;
                goToMenu();
            }};
}

// Raising isreset makes SmoothFollowCs::onStart count the ride as fresh even when a save point is
// stored. The scene's name is built from the level's number, so 7 loads "LEVEL7".
Button replayButton() {
    return {"Replay", [] {
                LeveltargetState::isreset = true;
                loadScene("LEVEL" + std::to_string(MenuState::Levelnumber));
            }};
}

// The same name goes into prevScene whichever of the screens the button stands on.
Button createButton(WayToMenu goToMenu) {
    return {"Createnew", [goToMenu] {
                goToMenu();
                MenuState::Iscreatenew = true;
                NewLvlCompleteUsercreatingState::prevScene = "NormalLevelCompleted";
            }};
}

class CampaignBoxScreen : public BoxResultScreen {
protected:
    // The delays are staggered so that the pieces come in one after another, from share at 0.8 to
    // moregames at 1. A derived screen adds the one slide that is its own.
    void openAndPay(const Slide& own) {
        open({own,
              {share, {.x = 0.4f, .y = 0.18f, .delay = 0.8f}},
              {createNewlevel, {.x = 0.73f, .y = 0.08f, .delay = 0.9f}},
              {reply, {.x = 0.79f, .y = 0.41f, .delay = 0.95f}},
              {moregames, {.x = 0.8f, .y = 0.22f, .delay = 1}},
              {home, {.x = 0.13f, .y = 0.85f, .delay = 0.9f}},
              {"watchvideo", {.y = 0.07f, .delay = 0.85f}}});
        award(bonusByTargetTime());
        unlockNextLevel();
    }
};

class NewLvlComplete : public CampaignBoxScreen {
public:
    void onStart() override { openAndPay({Next, {.x = 0.79f, .y = 0.59f, .delay = 0.9f}}); }

private:
    Buttons buttons() override {
        return {nextButton(loadMenu), {"Home", loadMenu}, replayButton(), createButton(loadMenu)};
    }
};

class newGameWin : public CampaignBoxScreen {
public:
    void onStart() override { openAndPay({Board, {.x = 0.03f, .y = 0.07f}}); }

private:
    Buttons buttons() override {
        return {{"Home", straightToMenu}, replayButton(), createButton(straightToMenu)};
    }
};

class NormalLevelcomplete : public TextResultScreen {
public:
    void onStart() override {
        // Createnew comes first, at 1.25, then Fb, Next and Replay, the last at 2.5.
        open({{"Fb", {.x = 0.17f, .delay = 1.5f}},
              {"Next", {.y = 0, .delay = 2}},
              {"Replay", {.y = 0, .time = 0.5f, .delay = 2.5f}},
              {"Createnew", {.y = 0.13f, .delay = 1.25f}}});
        slideHeaderIn();
        showScores();
        awardAndShow(bonusByTargetTime());
        unlockNextLevel();
    }

private:
    Buttons buttons() override {
        return {nextButton(straightToMenu),
                {"Home", straightToMenu},
                replayButton(),
                createButton(straightToMenu)};
    }
};

// The last level has nothing after it, so this screen offers no Next button and does not call
// unlockNextLevel.
class Gamewin : public TextResultScreen {
public:
    void onStart() override {
        open({{"Fb", {.x = 0.17f, .delay = 1.75f}},
              {"Replay", {.y = 0, .time = 0.5f, .delay = 2.5f}}});
        slideHeaderIn(0.89f, 0.95f);
        showScores();
        awardAndShow(bonusByTargetTime());
    }

private:
    Buttons buttons() override { return {{"Home", straightToMenu}, replayButton()}; }
};

}  // namespace

ENGINE_COMPONENT(NewLvlComplete);
ENGINE_COMPONENT(newGameWin);
ENGINE_COMPONENT(NormalLevelcomplete);
ENGINE_COMPONENT(Gamewin);

}  // namespace game
