#include "game/editor/rt_controller.h"

#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/ride_state.h"
#include "game/editor/controls.h"
#include "game/editor/inventory.h"
#include "game/editor/leveleditorsound.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_camera_controller.h"
#include "game/editor/tutorial_check.h"
#include "levelformat/level.h"

namespace game {
namespace {

constexpr Vec3 kParked{-200, 0, -3};
constexpr float kDeepest = -2205;
constexpr float kIdleAlpha = 0.3f;
constexpr float kHeldAlpha = 0.8f;
constexpr float kLeastDeleteSide = 50;  // pixels
constexpr std::string_view kRing = "RotatingPlane";
constexpr std::string_view kDisc = "TranslatingPlane";
constexpr std::string_view kFace = "Face";  // holds both

bool isOverDeleteBox(const Vec2& pointer) {
    const Rect& box = MainView::closeBtnBox();
    const Vec2 offset = flipY(pointer) - Vec2(box.x, box.y);
    const float side = std::max(kLeastDeleteSide, box.width);
    return offset.x >= 0 && offset.y >= 0 && offset.x <= side && offset.y <= side;
}

bool isEmptySpace(const Object* hit) {
    return !hit || hit->name() == "Plane003" || hit->name() == "Crash";
}

bool isPiece(Object* object) {
    return std::ranges::count(RTController::InventortList, Ref(object)) > 0;
}

/// What a press at a point picks. The pick goes through the unseen triggers of the course, such as
/// the finish line's columns, that are neither a piece, the handle nor empty space.
Object* pickedAt(const Vec2& pointer) {
    constexpr int kMostPassed = 8;
    constexpr float kBeyond = 0.01f;  // metres
    Ray ray = mainCamera().screenRay(pointer);
    for (int passed = 0; passed < kMostPassed; ++passed) {
        const auto hit = physics().raycast(ray, kEndless, Triggers::Hit);
        if (!hit) return nullptr;
        Object* object = hit->bodyObject;
        const bool isHandle = object->name() == kRing || object->name() == kDisc;
        if (!hit->collider->trigger || isPiece(object) || isHandle || isEmptySpace(object)) {
            return object;
        }
        ray.origin = hit->point + ray.direction * kBeyond;
    }
    return nullptr;
}

/// Where the pointer is, as far from the camera as the piece.
Vec2 inWorld(const Vec2& pointer, const Object& piece) {
    const Camera& camera = mainCamera();
    return camera.screenToWorld({pointer, piece.position().z - camera.object().position().z});
}

void allowPan(bool allowed) {
    RTCameraController::me->cameraSliderOnn(allowed);
}

}  // namespace

ENGINE_COMPONENT(RTController);

void RTController::describe(Schema& schema) {
    schema.field("rotX", rotX);
    schema.field("rotY", rotY);
}

// The disc and the ring stand nearer the camera than the piece, so as to show over it. They are
// kept on the line from the camera to the piece's middle: on the screen they cover that middle
// wherever the view is, and a drag, which keeps the piece's middle under the finger, keeps them
// there too.
void RTController::lineUpFace() {
    Object& face = object().child(kFace);
    const float lift = face.localPosition().z * object().scale().z;  // stays as the scene has it
    const Vec3 eye = mainCamera().object().position();
    const Vec3 middle = object().position();
    const float depth = middle.z - eye.z;
    if (std::abs(depth) < 1e-3f) return;  // a camera level with the piece sees no face of it
    const float share = (middle.z + lift - eye.z) / depth;
    face.setPosition(eye + (middle - eye) * share);
}

void RTController::onFrame() {
    if (MainView::nowinTestMode) return park();
    const Vec2 pointer = input().pointer();
    if (input().pointerReleased()) release();
    if (input().pointerPressed()) press(pointer);
    if ((isRotating || isTranslating) && !highLightedObject) {
        park();
        allowPan(true);
    }
    if (isRotating) turn(pointer);
    if (isTranslating) move(pointer);
}

void RTController::release() {
    editorSound().Stopsound();
    isRotating = isTranslating = false;
    rotoffset = 0;
    setAlpha(kDisc, kIdleAlpha);
    setAlpha(kRing, kIdleAlpha);
    if (selectedObject && selectedObject->position().y < TutorialCheck::Deadpoint) {
        TutorialCheck::Deadpoint = selectedObject->position().y - 5;
    }
    if (tutorial()) tutorial()->onReleased(*this);
}

void RTController::press(const Vec2& pointer) {
    if (pointer.y < screenHeight() - screenHeight() / 1.05) return;
    // The bin shows only while a piece is selected, and takes the press for itself.
    if (selectedObject && isOverDeleteBox(pointer)) {
        editorSound().Checksound(Leveleditorsound::kDelete);
        if (!tutorial()) remove(*selectedObject);
        return;
    }
    if (!isOnControl(pointer)) pick(pointer);
}

void RTController::remove(Object& piece) {
    if (piece.name() == "BoxBiglThin") triggercheckState::savepos = named("Playerpos").position();
    std::erase(MainView::allobjs, Ref(piece));
    piece.setActive(false);  // so that this same press cannot pick it again
    piece.destroy();
    selectedObject = highLightedObject = nullptr;
    letGo();
}

void RTController::pick(const Vec2& pointer) {
    const bool keepsSelection = tutorial() && tutorial()->isPlacing();
    if (!keepsSelection) {
        currentSelectedObject = selectedObject = nullptr;
        Inventory::point = {};
    }

    Object* hit = pickedAt(pointer);
    // The pan stays within reach while the tutorial waits for a piece, whose place may be off
    // screen.
    if (isEmptySpace(hit)) return keepsSelection ? allowPan(true) : letGo();

    const bool isPicked = isPiece(hit);
    if (tutorial() && !tutorial()->allowsHandling(isPicked ? hit : selectedObject.get())) return;
    if (isPicked) currentSelectedObject = highLightedObject = selectedObject = hit;

    allowPan(false);
    if (highLightedObject && hit->name() == kRing) {
        beginTurn(pointer);
    } else if (highLightedObject && (isPicked || hit->name() == kDisc)) {
        beginMove(pointer);
    } else if (ControllerOnScreen) {
        park();
        allowPan(true);
    }
}

void RTController::beginTurn(const Vec2& pointer) {
    selectedObject = highLightedObject;
    setAlpha(kRing, kHeldAlpha);
    rotoffset = selectedObject->angles().z - angleOf(pointer) + 360;
    ControllerOnScreen = isRotating = true;
}

void RTController::beginMove(const Vec2& pointer) {
    editorSound().Checksoundloop(Leveleditorsound::kMove);
    selectedObject = highLightedObject;
    setAlpha(kDisc, kHeldAlpha);
    transOffset = Vec2(selectedObject->position()) - inWorld(pointer, *selectedObject);
    object().setRotation(selectedObject->rotation());
    ControllerOnScreen = isTranslating = true;
}

void RTController::turn(const Vec2& pointer) {
    editorSound().Checksoundloop(Leveleditorsound::kTurn);
    const Vec3 angleVector{rotX, rotY, rotoffset + angleOf(pointer)};
    object().setAngles(angleVector);
    highLightedObject->setLocalAngles(angleVector);
}

void RTController::move(const Vec2& pointer) {
    if (tutorial()) tutorial()->helpArrow->setEnabled(false);
    Vec3 target(inWorld(pointer, *highLightedObject) + transOffset, 0);
    // A level text holds no number further out: a piece past it would make the level unreadable.
    constexpr float kFarthest = levelformat::kLargestNumber;
    target = glm::clamp(target, Vec3(-kFarthest, kDeepest, 0), Vec3(kFarthest, kFarthest, 0));
    highLightedObject->setPosition(target);
    placeAt(target);
}

void RTController::letGo() {
    park();
    allowPan(true);
    showViewButtons(true);
}

void RTController::placeAt(const Vec3& point) {
    object().setPosition(point);
    lineUpFace();
}

void RTController::park() {
    placeAt(kParked);
    ControllerOnScreen = isRotating = isTranslating = false;
}

float RTController::angleOf(const Vec2& pointer) const {
    const Vec2 arm = pointer - Vec2(mainCamera().worldToScreen(object().child(kRing).position()));
    return wrapAngle(glm::degrees(std::atan2(arm.y, arm.x)));
}

void RTController::setAlpha(std::string_view plane, float alpha) {
    object().child(plane).get<MeshRenderer>().material().color.a = alpha;
}

}  // namespace game
