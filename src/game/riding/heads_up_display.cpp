/*
 * Handles the pause button, the pause panel and the presses on it and on the fail overlay. Opening
 * the panel marks the game as paused at once but freezes it only later, through a delayed call to
 * Pause, so that the slides can still move. Derived displays supply the replay actions and say
 * what being paused means.
 */
#include "game/riding/heads_up_display.h"

#include "engine/audio/audio.h"
#include "engine/content/scenes.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/core/level_state.h"
#include "game/core/screen_size.h"
#include "game/riding/levelfail.h"
#include "game/riding/touch_controls.h"

namespace game {
namespace {

/// A button's action, followed by the undoing of a pause or a crash's freeze.
std::function<void()> thawing(std::function<void()> action) {
    // The action runs first, then time and sound come back, the sound only if the player has not
    // muted it.
    return [action = std::move(action)] {
        action();
        setTimeScale(1);
        if (!muteState::mute1) audio().setListenerVolume(1);
    };
}

}  // namespace

void HeadsUpDisplay::describe(Schema& schema) {
    schema.field("Pausesetup", Pausesetup);
    schema.field("Score", Score);
    schema.field("Targettime", Targettime);
    schema.method("Pause", [this] { Pause(); });
}

void HeadsUpDisplay::onStart() {
    setPaused(false);
    pausetex = loadTexture("Pause");
    fitChildren(*Pausesetup);
    fitChildren(named("Controls"));
}

void HeadsUpDisplay::clickcontrol(const Vec2& point) {
    // The names are those of the objects pressed. LevelHome loads the menu directly, while
    // Pausehome goes through a virtual method that a derived display can replace.
    press(point, {{"LevelReplay", thawing([this] { replayAfterCrash(); })},
                  {"LevelHome", thawing([] { loadScene("Menu"); })},
                  {"Pausehome", thawing([this] { leaveFromPause(); })},
                  {"Pausereplay", thawing([this] { replayFromPause(); })},
                  {"Pausecontinue", thawing([this] { closePausePanel(); })}});
}

void HeadsUpDisplay::leaveFromPause() {
    loadScene("Menu");
}

bool HeadsUpDisplay::pauseButton(float Yval) const {
    constexpr float Xval = 1.06f;
    // All measures follow from the width: at 1920 the button is 96 wide, with its left edge near
    // 1811 and its top at 20.
    const float width = float(screenWidth());
    const int side = screenWidth() / 20;
    return gui().button({width / Xval, std::floor(width / Yval), side, side}, pausetex, style);
}

Slides HeadsUpDisplay::fullPausePanel() {
    return {{"Pausehome", {.x = 0.3f}},
            {"Pausemoregames", {.x = 0.66f}},
            {"Pausereplay", {.x = 0.41f}},
            {"Pausesound", {.x = 0.54f}},
            {"Pausecontinue", {.x = 0.28f}}};
}

void HeadsUpDisplay::openPausePanel(const Slides& buttons) {
    constexpr Motion timing{.time = 0.5f, .delay = 0.2f, .ease = Ease::easeInExpo};
    playClick();
    setPaused(true);
    moveControlsOffScreen();
    slide({{"Pausebg", {.alpha = 0.25f}}, {"Pausebox", {.alpha = 0.5f}}}, timing);
    slide(buttons, timing);
    // The slides end after 0.7 seconds, so they are at rest when time stops.
    callLater("Pause", 1);
}

void HeadsUpDisplay::Pause() {
    audio().setListenerVolume(0);
    setTimeScale(0);
}

void HeadsUpDisplay::closePausePanel() {
    cancelCalls("Pause");  // or a quick Continue would freeze the game with the panel gone
    stretchOverScreen(named<ScreenPicture>("Pausebg"));
    slide({{"Pausebg"}, {"Pausebox"}}, {.alpha = 0, .time = 0.1f, .delay = 0.1f});
    for (const Slide& button : fullPausePanel()) {
        slide(button.piece, {.x = 1.5f, .time = 0.1f, .delay = 0.1f});
    }
    setPaused(false);
    moveControlsOnScreen();
    // Must come last: a waiting fail overlay sends the controls off again, which
    // moveControlsOnScreen would otherwise undo.
    Levelfail::openIfDue();
}

}  // namespace game
