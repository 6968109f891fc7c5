/*
 * Runs the finish from the front wheel's touch to the next scene. The touch raises isfinished, on
 * which SmoothFollowCs turns to the finish, and starts a routine that fires volleys at 0.5 and
 * 1.25 seconds and, in campaign levels only, loads the result at 4.25.
 */
#include "game/riding/contacts/finishblast.h"

#include "engine/audio/sound_source.h"
#include "engine/content/templates.h"
#include "engine/physics/rigid_body.h"
#include "game/core/menu_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/touch_controls.h"

namespace game {
namespace {

void fireVolley(const Object& markers) {
    for (const Object* marker : markers.children()) {
        instantiate("FireworksEffect", Placement::at(*marker)).destroy(2);
    }
}

}  // namespace

ENGINE_COMPONENT(Finishblast);
ENGINE_COMPONENT(RunOut);

void Finishblast::describe(Schema& schema) {
    schema.field("blastobj", blastobj);
    schema.field("blastobj2", blastobj2);
}

void Finishblast::onTriggerEnter(const Contact& contact) {
    // The rear wheel must not start the sequence again, and a struck bike gets no finish.
    if (contact.other.tag() != "Frontwheel" || Motorcycle_ControllerState::struck) return;
    isfinished = true;
    moveControlsOffScreen();
    if (auto* fanfare = object().find<SoundSource>()) fanfare->play();
    startRoutine(waitforblast());
}

Routine Finishblast::waitforblast() {
    co_await seconds(0.5f);
    fireVolley(*blastobj);
    co_await seconds(0.75f);
    fireVolley(*blastobj2);
    co_await seconds(3);
    if (!inUserLevel() && !inLevelEditor()) checklevelcomplete();
}

void Finishblast::checklevelcomplete() {
    loadScene(MenuState::Levelnumber == kCampaignLevels ? "Gamewin" : "NewLevelComplete");
}

void RunOut::onTriggerEnter(const Contact& contact) {
    // Nothing here sets the drag back when the bike leaves.
    if (contact.otherBody.tag() == "Player") contact.otherBody.get<RigidBody>().drag = drag;
}

}  // namespace game
