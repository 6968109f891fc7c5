/*
 * Shows the fail overlay, at once or when a pause ends. open records the failure in due_ and
 * leaves the overlay closed while the game is paused; closing the pause panel then calls
 * openIfDue, which enables it.
 */
#include "game/riding/levelfail.h"

#include "game/core/editor_state.h"
#include "game/core/level_state.h"
#include "game/core/screen_size.h"
#include "game/core/slides.h"
#include "game/riding/touch_controls.h"

namespace game {

ENGINE_COMPONENT(Levelfail);

void Levelfail::open() {
    // Levelfailobj must be set by now; only openIfDue copes with its absence.
    LeveltargetState::Levelfailobj->get<Levelfail>().due_ = true;
    if (!LeveltargetState::ispaused) openIfDue();
}

void Levelfail::openIfDue() {
    const Ref<Object>& overlay = LeveltargetState::Levelfailobj;
    if (!overlay || !overlay->get<Levelfail>().due_) return;
    overlay->get<Levelfail>().setEnabled(true);
    moveControlsOffScreen();
    LeveltargetState::ispaused = true;
}

void Levelfail::describe(Schema& schema) {
    schema.method("pause", [this] { pause(); });
    schema.method("adddelay", [this] { adddelay(); });
}

void Levelfail::onStart() {
    fitChildren(object());
    stretchOverScreen(named<ScreenPicture>("Levelfailbg"));
    slide({{"Levelfailbg", {.alpha = 0.25f}},
           {"Levelfailbox", {.alpha = 0.5f}},
           {"Levelfailtitle", {.alpha = 0.5f}},
           {"LevelHome", {.x = 0.42f}},
           {"LevelMoregames", {.x = 0.42f}},
           {"LevelReplay", {.x = 0.42f}}},
          {.time = 0.5f, .delay = 0.5f});
    // The slides finish after 1 second, so this call comes when the panel is in place.
    callLater("pause", 1.1f);
    callLater("adddelay", 0.7f);
    EditortargetState::ispaused = true;
}

}  // namespace game
