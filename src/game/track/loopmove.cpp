/*
 * Steps an object each frame towards the waypoint at a running index, which advances once that
 * waypoint is near enough. Separately, contact with the player changes whose child he is.
 */
#include "game/track/loopmove.h"

#include "game/track/piece.h"

namespace game {

ENGINE_COMPONENT(Loopmove);

void Loopmove::describe(Schema& schema) {
    schema.field("waypoints", waypoints);
    schema.field("waypointRadius", waypointRadius);
    schema.field("loop", loop);
    schema.field("speed", speed);
}

void Loopmove::onFrame() {
    const Vec3 position = object().position();
    if (glm::distance(position, waypoints.at(targetwaypoint)->position()) <= waypointRadius) {
        targetwaypoint = (targetwaypoint + 1) % waypoints.size();
        // With three waypoints the index runs 0, 1, 2, 0. The return to 0 ends a run without loop,
        // after one last step towards the first.
        if (targetwaypoint == 0 && !loop) setEnabled(false);
    }
    const Vec3 target = waypoints[targetwaypoint]->position();
    object().setPosition(moveTowards(position, target, speed * frameTime()));
    if (targetwaypoint == 2) isend = true;
}

void Loopmove::onCollisionStay(const Contact& contact) {
    if (isPlayer(contact)) contact.other.setParent(object().parent());
}

void Loopmove::onCollisionExit(const Contact& contact) {
    if (isPlayer(contact)) contact.other.setParent(nullptr);
}

}  // namespace game
