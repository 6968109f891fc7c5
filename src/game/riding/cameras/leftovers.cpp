#include "game/riding/cameras/leftovers.h"

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/riding/bike/leftovers.h"
#include "game/riding/cameras/chase.h"

namespace game {

ENGINE_COMPONENT(camera);
ENGINE_COMPONENT(camfollow);
ENGINE_COMPONENT(CameraFollow);

void camera::describe(Schema& schema) {
    schema.field("player", player);
    schema.field("relCameraPos", relCameraPos);
    schema.field("smooth", smooth);
}

void camera::onPhysicsStep() {
    const bool camview = wheelalignment::isair;
    const Vec3 spot = camview ? Vec3(1327, 23, 75) : Vec3(1304, 23, 30);
    const float share = smooth * kTickSeconds;
    // The pull to the fixed spot comes first and is weak, 0.5 against smooth, which starts at 3.
    // The camera therefore settles nearer the player but leans towards the spot.
    const Vec3 drawn = blend(object().position(), spot, 0.5f * kTickSeconds);
    const Vec3 position = blend(drawn, player->position() + relCameraPos, share);
    object().setPosition(position);
    object().setRotation(
        blend(object().rotation(), lookRotation(player->position() - position), share));
}

void camera::onInterface() {
    gui().button({100, 100, 50, 50}, "Lerp");
}

void camfollow::describe(Schema& schema) {
    schema.field("heightDamping", heightDamping);
    schema.field("rotationDamping", rotationDamping);
}

void camfollow::onFrame() {
    const Object& player = tagged("Player");
    // Moved before the chase, which aims at it. Its place lags behind the player, while its
    // heading is taken over at once.
    Player1->setPosition(blend(Player1->position(), player.position(), 5 * frameTime()));
    Player1->setAngles({Player1->angles().x, player.angles().y, Player1->angles().z});
    if (input().keyHeld(Key::P)) ++angle;
    if (input().keyHeld(Key::O)) --angle;
    // A yaw of 0 would look from behind, so the initial angle of 180 shows the player from the
    // front.
    chase(object(), *Player1, {-angle, distance, height, heightDamping, rotationDamping});
}

}  // namespace game
