/*
 * Translates the tags and names of what the bike meets into shared flags and scene changes. The
 * routines raise istriggered or islongview for a fixed time, and SmoothFollowCs reads them each
 * frame, the first before the second.
 */
#include "game/riding/contacts/triggercheck.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/level_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/touch_controls.h"

namespace game {
namespace {

void showBoosterHint() {
    LeveltargetState::isboost = true;
    for (const char* hint : {"Accelhelp", "Brakehelp", "Lefthelp", "Righthelp"}) {
        moveTo(named(hint), {.y = -1.5f, .time = 0.5f, .delay = 0.5f, .ease = Ease::easeInExpo});
    }
}

}  // namespace

ENGINE_COMPONENT(triggercheck);

void triggercheck::describe(Schema& schema) {
    schema.method("Gotolevel1", [this] { Gotolevel1(); });
}

void triggercheck::onStart() {
    setTimeScale(1);
    // Both are static and may still be up if the last scene ended inside a routine. The save point
    // is left alone, so that it outlives a reload.
    istriggered = islongview = false;
}

void triggercheck::onTriggerEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag();
    if (tag == "Trigger") startRoutine(waitactivetrigger(2));
    if (tag == "Longtrigger") startRoutine(waitforlongcam());
    if (tag == "Finish" && !Motorcycle_ControllerState::struck) {
        named<BoxCollider>("body trigger").setEnabled(false);
        startRoutine(waitactivetrigger(5));
    }
    if (tag == "Savepoint1") savepos = contact.other.position();
    if (tag == "Helpfinish") endHelpLevel();
    if (contact.other.name() == "Boost") showBoosterHint();
}

// Set again for as long as contact lasts, so leaving one piece of ground while resting on another
// clears the flag only until the next report.
void triggercheck::onCollisionStay(const Contact& contact) {
    if (contact.other.tag() == "Ground") isground = true;
}

void triggercheck::onCollisionExit(const Contact& contact) {
    if (contact.other.tag() == "Ground") isground = false;
}

void triggercheck::Gotolevel1() {
    loadScene("LEVEL1");
    cancelCalls("Gotolevel1");
}

void triggercheck::endHelpLevel() {
    // The fade is over after 0.51 seconds, so the screen has finished fading before the level
    // changes.
    callLater("Gotolevel1", 1);
    LeveltargetState::isreset = true;
    fadeTo(named("Alpha"), {.alpha = 1, .time = 0.5f, .delay = 0.01f, .ease = Ease::easeInExpo});
    moveControlsOffScreen();
}

Routine triggercheck::waitactivetrigger(float duration) {
    if (!inUserLevel()) setTimeScale(1);
    istriggered = true;
    co_await seconds(duration);
    istriggered = false;
    if (!LeveltargetState::ispaused) setTimeScale(1);  // a pause may have begun in this very tick
}

Routine triggercheck::waitforlongcam() {
    islongview = true;
    co_await seconds(3);
    islongview = false;
}

}  // namespace game
