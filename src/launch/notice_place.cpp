#include "launch/notice_place.h"

#include <algorithm>
#include <vector>

#include "engine/gui/lettering.h"
#include "engine/gui/screen_element.h"
#include "engine/platform/screen.h"
#include "engine/world/object.h"

namespace launch {
namespace {

std::vector<const NoticePlace*>& places() {
    static std::vector<const NoticePlace*> made;
    return made;
}

/// Whether the nearest picture at or above an object can be seen, if there is one.
bool isSeen(const engine::Object& object) {
    for (const engine::Object* above = &object; above; above = above->parent()) {
        if (const auto* picture = above->find<engine::ScreenElement>()) return picture->isShown();
    }
    return true;
}

}  // namespace

engine::Vec2 NoticePlace::point() const {
    const engine::Vec2 screen(engine::screenWidth(), engine::screenHeight());
    return engine::Vec2(object().position()) + shift * engine::layoutScale() / screen;
}

void NoticePlace::describe(engine::Schema& schema) {
    schema.field("shift", shift);
}

void NoticePlace::onCreate() {
    places().push_back(this);
}

void NoticePlace::onDestroy() {
    std::erase(places(), this);
}

// The frontmost wins, as a panel over a screen is what the player looks at, and of two as far
// front the last made: so a piece of a page can keep a place of its own over its header's.
const NoticePlace* noticePlaceInSight() {
    const NoticePlace* found = nullptr;
    for (const NoticePlace* place : places()) {
        const engine::Vec2 point = place->point();
        const bool inSight = point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
        if (!place->running() || !inSight || !isSeen(place->object())) continue;
        if (!found || place->object().position().z >= found->object().position().z) found = place;
    }
    return found;
}

ENGINE_COMPONENT(NoticePlace);

}  // namespace launch
