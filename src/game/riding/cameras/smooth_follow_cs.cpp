#include "game/riding/cameras/smooth_follow_cs.h"

#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "game/core/level_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/cameras/chase.h"
#include "game/riding/contacts/triggercheck.h"

namespace game {

ENGINE_COMPONENT(SmoothFollowCs);

namespace {
constexpr float kWidening = 2.5f;  // 1/s: about a second from one view to the other
}  // namespace

void WideView::describe(Schema& schema) {
    schema.field("fieldOfView", fieldOfView);
    schema.field("height", height);
    schema.field("along", along);
}

void SmoothFollowCs::describe(Schema& schema) {
    schema.field("distance", distance);
    schema.field("height", height);
    schema.field("heightDamping", heightDamping);
    schema.field("rotationDamping", rotationDamping);
    schema.field("wide", wide);
}

void SmoothFollowCs::onStart() {
    if (const auto* lens = object().find<Camera>()) usualFieldOfView_ = lens->fieldOfView;
    usualHeight_ = height;
    // The last scene's finish must not hold the camera where no finish line clears it.
    FinishblastState::isfinished = false;
    if (inLevelEditor() || inTutorial()) return;
    instantiate("MainBike", Placement::at(named("Playerpos")));
    const bool fresh = triggercheck::savepos == Vec3(0) || LeveltargetState::isreset;
    LeveltargetState::isreset = false;
    IntrocamState::isskiped = !fresh;
}

void SmoothFollowCs::onFrame() {
    const float dt = frameTime();
    widen(dt);
    if (FinishblastState::isfinished) {
        object().setPosition(blend(object().position(), tagged("Finish").position(), dt));
        object().lookAt(named("body").position());
    } else if (triggercheck::istriggered) {
        if (dt > 0) angle -= 0.5f;  // a pause inside the window must not wind it up without end
        distance += dt;
        Cam();
    } else if (triggercheck::islongview) {
        angle = blend(angle, 0.0f, dt);
        distance += 4 * dt;
        Cam();
    } else {
        distance = blend(distance, kUsualDistance, dt);
        Cam();
        angle = blend(angle, kUsualAngle, dt);
    }
}

void SmoothFollowCs::widen(float dt) {
    auto* lens = object().find<Camera>();
    if (wide.along.empty() || !player || !lens) return;
    const float x = player->position().x;
    const bool waiting = std::ranges::any_of(
        wide.along, [x](const Vec2& stretch) { return x >= stretch.x && x <= stretch.y; });
    const float wantedLens = waiting ? wide.fieldOfView : usualFieldOfView_;
    const float wantedHeight = waiting ? wide.height.value_or(usualHeight_) : usualHeight_;
    lens->fieldOfView = blend(lens->fieldOfView, wantedLens, kWidening * dt);
    height = blend(height, wantedHeight, kWidening * dt);
}

void SmoothFollowCs::Cam() {
    if (player) chase(object(), *player, {angle, distance, height, heightDamping, rotationDamping});
}

}  // namespace game
