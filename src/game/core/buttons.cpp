/*
 * Finds which pictures lie under a press and runs what hangs on them, from a table of rows or
 * through a component that is told of presses.
 */
#include "game/core/buttons.h"

#include "engine/audio/audio.h"
#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"

namespace game {

bool isOver(const ScreenPiece& picture, const Vec2& point) {
    const Object* object = picture.find();
    return object && object->get<ScreenPicture>().hitTest(point);
}

void press(const Vec2& point, const Buttons& buttons) {
    for (const Button& button : buttons) {
        // The loop goes on after a hit, so two overlapping pictures both act, in table order. A
        // named picture is looked up only when its row comes.
        if (isOver(button.picture, point)) button.action();
    }
}

void playUiSound(const std::string& name) {
    audio().playAtPoint(loadSound("ui/" + name), {});
}

void playClick() {
    playUiSound("click");
}

void PressHandler::onFrame() {
    // A popup that takes every press for itself shows an object with this tag.
    if (input().pointerPressed() && !findTagged("Modal")) clickcontrol(input().pointer());
}

void PictureButton::clickcontrol(const Vec2& point) {
    if (isOver(object(), point)) onPressed();
}

}  // namespace game
