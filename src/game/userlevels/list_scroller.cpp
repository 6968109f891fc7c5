/*
 * Drags a list with the pointer and lets it glide on after release. Each frame the pointer's step
 * becomes a speed, which moves the object that the subclass names through moved(), held within the
 * two limits. The subclass also decides through isInBand where a drag may start.
 */
#include "game/userlevels/list_scroller.h"

#include "engine/input/input.h"

namespace game {
namespace {

constexpr float kMovePerPixel = 0.001f;
constexpr float kGlide = 0.9f;  // the share of its speed that a flung list keeps each frame

}  // namespace

void ListScroller::describe(Schema& schema) {
    schema.field("refObj", refObj);
    schema.field("minXLimit", minXLimit);
    schema.field("maxXLimit", maxXLimit);
}

void ListScroller::onStart() {
    input().setMultiTouch(false);
}

void ListScroller::onFrame() {
    const float finx = input().pointer()[axis_];
    outspeed = mousedown ? (finx - inix) * kMovePerPixel : outspeed * kGlide;
    inix = finx;

    Vec3 sliderpos = moved().localPosition();
    sliderpos[axis_] = std::min(std::max(sliderpos[axis_] + outspeed, minXLimit), maxXLimit);
    if (sliderpos != moved().localPosition()) moved().setLocalPosition(sliderpos);

    // Read after the move, so the frame of the release still drags. A last step of 20 pixels gives
    // a speed of 0.02, and the next frame glides by 0.018.
    if (input().pointerReleased()) mousedown = false;
    if (input().pointerPressed() && isInBand(input().pointer())) mousedown = true;
}

Object& ListScroller::addTile(Object& holder, int number, const Vec2& place) {
    Object& tile = instantiate(refObj, {{}, {}, &holder});
    tile.setLocalPosition({place, 0.1f});
    tile.setName("Button" + std::to_string(number));
    iconArray.emplace_back(tile);
    return tile;
}

}  // namespace game
