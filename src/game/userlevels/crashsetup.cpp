#include "game/userlevels/crashsetup.h"

#include "engine/render/environment.h"
#include "engine/world/world.h"
#include "game/core/menu_state.h"
#include "game/core/ride_state.h"
#include "game/riding/levelfail.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

constexpr float kLowFrom = -6;   // only objects below this lower the fall plane
constexpr float kFallRoom = 30;  // from the lowest of them to the plane

void placeFallPlane(Object& plane) {
    float Lowestvaluey = 0;
    for (const auto& object : world().objects()) {
        if (!object->active() || object->layer() != 0 || object.get() == &plane) continue;
        const float y = object->position().y;
        if (y < kLowFrom) Lowestvaluey = std::min(Lowestvaluey, y);
    }
    plane.setY(Lowestvaluey - kFallRoom);
}

}  // namespace

ENGINE_COMPONENT(Crashsetup);

void Crashsetup::describe(Schema& schema) {
    schema.field("NewlevelCompletesetup", NewlevelCompletesetup);
}

void Crashsetup::onStart() {
    mee = this;
    setSky(LevelParser::mee->skybox.at(MenuState::skyboxnumber));
    LevelParser::loadMyObjectsAfterSceneLoad();
    placeFallPlane(named("Crash"));
}

// Late, so that the bike has seen the flag and let its rider fall.
void Crashsetup::onLateFrame() {
    if (!std::exchange(Motorcycle_ControllerState::struck, false)) return;
    // Past the finish, the overlay would freeze the game under the completion screen.
    if (!BodyTriggerCsState::Islevelcompleted) Levelfail::open();
}

}  // namespace game
