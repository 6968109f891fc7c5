/*
 * Turns touches into the control flags, pays for flips and takes the rider off a crashed bike.
 * While isControllable holds, each frame refills the flags from the touches and then watches the
 * frame's angle for a finished flip. Once struck is set, fall() moves the camera, cuts the rider's
 * hinges, changes which layers collide and locks the controls. Rider notices the missing left hand
 * hinge in its own physics step and goes limp there. The layer rules and the fallen flag reach
 * beyond one bike, so onStart() sets them back before a new ride.
 */
#include "game/riding/bike/motorcycle_controller.h"

#include <array>

#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/world/layers.h"
#include "game/core/level_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/cameras/smooth_follow_cs.h"
#include "game/riding/levelfail.h"
#include "game/riding/touch_controls.h"

namespace game {
namespace {

constexpr int kBackFlipPoints = 100;
constexpr int kFrontFlipPoints = 150;
// Seconds between the crash and the fail screen, during which the wreck is seen tumbling.
constexpr float kFailDelay = 0.4f;

/// What the camera chases, and what it keeps in the picture beside it.
void follow(Object& target, Object* wreck = nullptr) {
    auto& camera = mainCamera().object().get<SmoothFollowCs>();
    camera.player = target;
    // Written even when null, so that a new bike's camera lets go of the wreck before it.
    camera.wreck = wreck;
}

struct LayerPair {
    std::string_view a, b;
    bool meet;  // once the rider is down
};

// What he rode into whole becomes solid to the wreck, and nothing cheers it any more. These
// hold for the whole scene, so each new bike puts them back: the editor and user levels bring
// one into the scene of the wreck.
constexpr std::array kWreckRule{
    LayerPair{"Motorcycle", "Ragdoll", true},
    LayerPair{"Motorcycle", "Wreck", true},
    LayerPair{"Ragdoll", "Wreck", true},
    LayerPair{"Motorcycle", "Cheer", false},
};

void setLayersMeet(std::string_view a, std::string_view b, bool meet) {
    layers().setMeet(layers().number(a), layers().number(b), meet);
}

}  // namespace

ENGINE_COMPONENT(Motorcycle_Controller);

void Motorcycle_Controller::describe(Schema& schema) {
    schema.field("stuntmode", stuntmode);
    schema.field("is2D", is2D);
    schema.field("body", body);
    schema.field("frontFork", frontFork);
    schema.field("frontWheel", frontWheel);
    schema.field("rearFork", rearFork);
    schema.field("rearWheel", rearWheel);
    schema.field("speed", speed);
    schema.field("frontTireSpeed", frontTireSpeed);
    schema.field("hips", hips);
    schema.field("leftHand", leftHand);
    schema.field("rightHand", rightHand);
    schema.field("leftFoot", leftFoot);
    schema.field("rightFoot", rightFoot);
    schema.field("dirt", dirt);
    schema.field("ongroundRotationSpeed", ongroundRotationSpeed);
}

void Motorcycle_Controller::onStart() {
    moveControlsOnScreen();
    throttleTexture = named<ScreenPicture>("Accel");
    brakeTexture = named<ScreenPicture>("Brake");
    leftTexture = named<ScreenPicture>("Left");
    rightTexture = named<ScreenPicture>("Right");
    input().setMultiTouch(true);

    struck = false;
    RiderState::setFallen(false);
    // Rider reads this through the class, not through one bike, and fall() leaves it false.
    // Without this line the next ride would start with dead controls.
    isControllable = true;
    score = 0;
    if (!BodyTriggerCsState::EditorlevelComplete) Lookcam();
    setLayersMeet("Motorcycle", "Motorcycle", false);
    for (const LayerPair& pair : kWreckRule) {
        layers().restore(layers().number(pair.a), layers().number(pair.b));
    }
    frontWheel->maxAngularVelocity = float(frontTireSpeed);
    rearWheel->maxAngularVelocity = speed;
}

float Motorcycle_Controller::topSpeed() const {
    // A limit of 60 rad/s on a wheel of 0.3 m radius gives 18 m/s.
    return speed * rearWheel->object().get<SphereCollider>().radius;
}

void Motorcycle_Controller::onFrame() {
    if (isControllable) {
        readTouches();
        scoreFlips();
    }
    // Comes after the controls, so a flip finished in the frame of the crash is still paid. fall()
    // records the crash, and riderHasCrashed() is what holds it back from then on.
    if (struck && !riderHasCrashed()) fall();
}

void Motorcycle_Controller::onDestroy() {
    // The flag does not belong to this object, so a crash would otherwise outlast the bike that
    // had it.
    RiderState::setFallen(false);
}

void Motorcycle_Controller::Lookcam() {
    follow(body->object());
}

void Motorcycle_Controller::Reloadlevel() {
    startRoutine(reloadlevel(kFailDelay));
}

void Motorcycle_Controller::readTouches() {
    // Cleared first because a lifted finger leaves no touch that could reset its control. After a
    // crash this no longer runs and the flags keep their last values, which is why
    // Rider::wantedStance() asks isControllable first.
    accelerate = brake = left = right = false;
    for (const Touch& touch : input().touches()) {
        // Each control answers one step of the first level's hints.
        const auto test = [&](const ScreenPicture& control, bool& held, int hintStep) {
            // The intro hides the controls where they stand.
            if (!touch.held() || !control.enabled() || !control.hitTest(touch.position)) return;
            held = true;
            // Only the control that the current step waits for moves the hints on. At count 0 the
            // brake still brakes, but the count stays at 0 until the throttle is touched.
            if (LeveltargetState::count == hintStep) ++LeveltargetState::count;
        };
        test(*throttleTexture, accelerate, 0);
        test(*brakeTexture, brake, 1);
        test(*leftTexture, left, 3);
        test(*rightTexture, right, 2);
    }
}

void Motorcycle_Controller::scoreFlips() {
    const float angle = body->object().angles().z;
    // Arms near upside down and pays on the way out, so the side on which the bike leaves tells
    // the direction. From 215 up past 320 is a back flip, from 215 down below 30 a front flip. In
    // between it stays armed, so rocking back to 100 and then going on to 325 still pays the back
    // flip.
    if (angle > 210 && angle < 220) flip = true;
    if (flip && angle > 320) payFlip(kBackFlipPoints);
    if (flip && angle < 30) payFlip(kFrontFlipPoints);
}

void Motorcycle_Controller::payFlip(int points) {
    // Disarmed at once, or a bike resting at 325 degrees would be paid again in every frame.
    flip = false;
    Object& marker = named("Particlepoint");
    marker.setLocalPosition({3.7f, 0.4f, 9.6f});
    instantiate("FlipEffect", {marker.position(), marker.rotation(), &marker}).destroy(1.5f);
    score += points;
}

void Motorcycle_Controller::fall() {
    if (!BodyTriggerCsState::EditorlevelComplete) follow(hips->object(), &body->object());
    // These hinges tie hands and feet to the bike. Rider::onPhysicsStep() looks for the one on the
    // left hand, so destroying it is also the signal that starts the rag doll.
    for (const Ref<Object>& limb : {rightFoot, leftFoot, rightHand, leftHand}) {
        limb->get<HingeJoint>().destroy();
    }
    for (const LayerPair& pair : kWreckRule) setLayersMeet(pair.a, pair.b, pair.meet);
    if (!is2D) {
        // The hips are the rider's, so he is freed to leave the track's plane together with the
        // bike's parts.
        for (const auto& part : {hips, body, frontFork, frontWheel, rearFork, rearWheel}) {
            part->removeConstraints();
        }
    }
    isControllable = false;
    RiderState::setFallen(true);
    Reloadlevel();
}

Routine Motorcycle_Controller::reloadlevel(float wait) {
    // The scene is asked about after the wait, when the screen would open.
    co_await seconds(wait);
    // These scenes answer a crash themselves.
    if (inLevelEditor() || inTutorial() || inUserLevel()) co_return;
    Levelfail::open();
}

}  // namespace game
