/*
 * Once a frame, fits the fork to the axle as seen from the bike's body: a swing arm turns by the
 * change in angle since onCreate(), and a sliding fork is placed on the axle itself.
 */
#include "game/riding/bike/suspension.h"

#include "engine/physics/joint.h"

namespace game {

ENGINE_COMPONENT(Suspension);

void Suspension::describe(Schema& schema) {
    schema.field("wheel", wheel);
    schema.field("swings", swings);
}

void Suspension::onCreate() {
    restAngle_ = angleToAxle();
}

void Suspension::onLateFrame() {
    if (swings) {
        object().setLocalAngles({0, 0, angleToAxle() - restAngle_});
    } else {
        object().setLocalPosition(axle());
    }
}

void Suspension::onDisable() {
    // The fork is off while its parent is still on, so it alone was blown away. When the whole
    // bike is switched off, the wheel keeps its joint.
    const bool blownAway = !object().active() && object().parent()->active();
    if (blownAway) wheel->get<Joint>().setEnabled(false);
}

float Suspension::angleToAxle() const {
    const Vec3 arm = axle() - object().localPosition();
    return glm::degrees(std::atan2(arm.y, arm.x));
}

}  // namespace game
