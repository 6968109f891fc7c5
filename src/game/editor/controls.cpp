/*
 * Tells whether a point is on the interface, which is asked with y flipped, or on a picture
 * directly below either of two named holders, which take the point as it is.
 */
#include "game/editor/controls.h"

#include "engine/gui/gui.h"
#include "engine/gui/screen_picture.h"

namespace game {
namespace {

bool isOnPictureBelow(std::string_view parent, const Vec2& point) {
    const Object* holder = findNamed(parent);
    if (!holder) return false;
    return std::ranges::any_of(holder->children(), [&](const Object* child) {
        const auto* picture = child->find<ScreenPicture>();
        return picture && picture->hitTest(point);
    });
}

}  // namespace

bool isOnControl(const Vec2& point) {
    return gui().covers(flipY(point)) || isOnPictureBelow("Playarecontrols", point) ||
           isOnPictureBelow("Pausesetup", point);
}

}  // namespace game
