#include "game/riding/cameras/smooth_follow_cs.h"

#include "engine/content/templates.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/world/layers.h"
#include "game/core/level_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/cameras/chase.h"
#include "game/riding/contacts/triggercheck.h"

namespace game {

ENGINE_COMPONENT(SmoothFollowCs);

namespace {
constexpr float kWidening = 2.5f;  // 1/s: about a second from one view to the other
/// How far from the middle of the picture a wreck may lie, as a share of the way to its edges.
constexpr float kWreckFromMiddle = 0.8f;
constexpr float kFarthestBack = 30;    // metres from the player
constexpr float kBackingStep = 0.05f;  // metres

constexpr float kClearance = 0.3f;  // metres kept between the eye and what it would look through
constexpr float kNearest = 1;       // metres from the player, whatever stands behind him
constexpr float kAboveHips = 0.5f;  // metres: as thick as a rider who lies on the ground

/// Whether the rider or his bike holds what a ray met.
bool isOfTheWreck(const RayHit& hit) {
    const int layer = hit.bodyObject->layer();
    return layer == layers().number("Motorcycle") || layer == layers().number("Ragdoll");
}

/// How far from `from` towards `to` the first solid thing stands that is no part of the wreck.
std::optional<float> firstSolidBetween(const Vec3& from, const Vec3& to) {
    const float length = glm::distance(from, to);
    const Vec3 along = (to - from) / length;
    float passed = 0;
    while (passed < length) {
        const auto hit = physics().raycast({from + along * passed, along}, length - passed);
        if (!hit) return std::nullopt;
        passed += hit->distance;
        if (!isOfTheWreck(*hit)) return passed;
        passed += 0.01f;  // on through the part that it met
    }
    return std::nullopt;
}

bool isWellInside(const Camera& lens, const Vec3& point) {
    const Vec3 seen = lens.view().fromCenter(point);
    return seen.z > 0 && std::abs(seen.x) <= kWreckFromMiddle &&
           std::abs(seen.y) <= kWreckFromMiddle;
}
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

// Once the rider has fallen, the eye goes on to its place behind him while the fail box holds the
// game still: a rider who falls far is still dropping when it freezes, and the eye would stay
// high above him.
void SmoothFollowCs::Cam() {
    if (!player) return;
    const float dt = wreck ? kTickSeconds : frameTime();
    chase(object(), *player, {angle, distance, height, heightDamping, rotationDamping}, dt);
    keepWreckInView();
    keepInFrontOfScenery();
}

// A bike ridden on without its rider can land far from him, and the rider is what the camera
// chases; without this the fail picture could show it at an edge, or not at all.
void SmoothFollowCs::keepWreckInView() {
    const auto* lens = object().find<Camera>();
    if (!wreck || !lens) return;
    const Vec3 target = player->position();
    Vec3 back = object().position() - target;
    back.y = 0;
    if (glm::length(back) < 0.01f) return;
    back = glm::normalize(back);
    while (!isWellInside(*lens, wreck->position())) {
        Vec3 level = object().position() - target;
        level.y = 0;
        if (glm::length(level) >= kFarthestBack) break;
        object().setPosition(object().position() + back * kBackingStep);
        object().lookAt(target);
        // The next frame's chase starts from here, and eases back in while the wreck allows.
        distance = glm::length(level) + kBackingStep;
    }
}

// A fallen rider lies wherever he was thrown, and the eye behind him can end up inside a ridge or
// behind a wall: it comes in to stand in front of it.
void SmoothFollowCs::keepInFrontOfScenery() {
    if (!wreck) return;
    const Vec3 target = player->position();
    // His hips lie on the ground, or a little in it, when he lies on his back: looked for from
    // there, the ground itself stood in the way of every eye not far above it, which came in to
    // a metre from his legs, level with the ground.
    const Vec3 from = target + kUp * kAboveHips;
    const Vec3 eye = object().position();
    const float away = glm::distance(from, eye);
    if (away <= kNearest) return;
    const auto blocked = firstSolidBetween(from, eye);
    if (!blocked) return;
    const float kept = std::max(kNearest, *blocked - kClearance);
    object().setPosition(target + (eye - target) * (kept / away));
    object().lookAt(target);
}

}  // namespace game
