/*
 * Flies the camera to the menu, brings the buttons in, and takes them out again when play is
 * clicked. The flight ends in OnCompleteTween, called by the tween on arrival or by onFrame on a
 * touch. From there After1 and After keep calling each other to switch the sound effects on and
 * off. The delayed calls and the tween find their methods by the names given in describe, so a
 * renamed method must change in both places.
 */
#include "game/themed/screens/menu_camera_move.h"

#include "engine/content/scenes.h"
#include "engine/gui/fade_layer.h"
#include "engine/input/input.h"
#include "engine/tween/path.h"
#include "game/core/slides.h"
#include "game/themed/music.h"
#include "game/themed/progress.h"

namespace game::themed {
namespace {

constexpr const char* kPath = "CamPath";
constexpr int kCoinsAtMenu = 2'500'000;  // the purse is set to this at every visit

}  // namespace

ENGINE_COMPONENT(MenuCameraMove);

void MenuCameraMove::describe(Schema& schema) {
    schema.field("_target", _target);
    schema.field("_title", _title);
    schema.field("_title3D", _title3D);
    schema.field("_play", _play);
    schema.field("_setting", _setting);
    schema.field("_moreGames", _moreGames);
    schema.field("_character", _character);
    schema.field("_bikes", _bikes);
    schema.field("_soundEffects", _soundEffects);
    schema.field("_menuSound", _menuSound);
    schema.method("OnCompleteTween", [this] { OnCompleteTween(); });
    schema.method("After", [this] { After(); });
    schema.method("After1", [this] { After1(); });
    schema.method("ThemeSelection", [] { loadScene("ThemeSelection"); });
}

void MenuCameraMove::onStart() {
    changeMusic(_menuSound);
    moveAlong(object(), named<Path>(kPath),
              {.time = 5, .ease = Ease::linear, .onComplete = "OnCompleteTween"});
    // Until this is set, the loading scene leads here instead of to a level.
    StaticVariables::menuLoaded = true;
    applyVolume();
    storeTotalCoins(kCoinsAtMenu);
}

void MenuCameraMove::onFrame() {
    for (const Touch& touch : input().touches()) {
        // Only the beginning of a touch counts; a finger held or dragged does not repeat the jump.
        if (touch.phase != TouchPhase::Began) continue;
        // The flight has to stop before the camera is placed, or it would carry the camera on from
        // the node.
        stopTweens(object());
        object().setPosition(named<Path>(kPath).nodes.at(2));
        OnCompleteTween();
    }
    // Done after the touches, so that the camera faces its target from the new place in the same
    // frame as a jump.
    object().lookAt(_target->position());
}

void MenuCameraMove::OnCompleteTween() {
    // The pieces come in one after another: _title sets out at once, _moreGames 0.9 s later.
    slide({{_title, {.y = 0.42f}},
           {_title3D, {.y = 0.38f, .delay = 0.3f}},
           {_play, {.y = 0.2f, .delay = 0.4f}},
           {_character, {.y = 0.045f, .delay = 0.6f}},
           {_bikes, {.y = 0.045f, .delay = 0.7f}},
           {_setting, {.y = 0.045f, .delay = 0.8f}},
           {_moreGames, {.y = 0.045f, .delay = 0.9f}}},
          {.time = 0.6f, .ease = Ease::linear});
    After1();
}

// Half of a cycle with After1: effects switched on at 0 s go off at 5 s and come on again at 6 s.
void MenuCameraMove::After() {
    _soundEffects->setActive(false);
    callLater("After1", 1);
}

void MenuCameraMove::After1() {
    _soundEffects->setActive(true);
    callLater("After", 5);
}

void MenuCameraMove::PlayClicked() {
    fadeTo(fadeLayer(), {.alpha = 1});
    slide({{_title, {.y = 1.42f, .ease = Ease::easeOutExpo}},
           {_title3D, {.y = 2.38f}},
           {_play, {.x = -0.775f}},
           {_setting, {.y = -0.48f}},
           {_moreGames, {.y = -0.48f}},
           {_character, {.y = -0.48f}},
           {_bikes, {.y = -0.48f}}},
          {.ease = Ease::linear});
    // Leaves half a second for the fade and the departing buttons to be seen before the scene
    // changes.
    callLater("ThemeSelection", 0.5f);
}

}  // namespace game::themed
