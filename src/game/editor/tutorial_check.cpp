/*
 * Walks the player through the editor tutorial as a small state machine kept in the static
 * HelpCount. The editor's controls call the request methods before acting, and a step moves on
 * when the matching request, release, pan or zoom arrives; other calls leave it as it is. Moving
 * on normally swaps the popup through advance(), and pointAt() then moves the arrow. Placement is
 * judged from the handle, which RTController keeps on the piece during a move.
 */
#include "game/editor/tutorial_check.h"

#include "game/editor/rt_controller.h"

namespace game {
namespace {

// The bounds are inclusive, so a handle at (5, -5) passes. One parked at x = -200 fails, so a
// release without a piece in hand cannot end the step.
bool isArchInPlace(const Object& handle) {
    const Vec3 at = handle.position();
    return at.x >= 4.5f && at.x <= 6.6f && at.y >= -5.7f && at.y <= -4.5f;
}

// The angle can be read from the handle because a move copies the piece's rotation to it and a
// turn gives both the same angles.
bool isCurveInPlace(const Object& handle) {
    const Vec3 at = handle.position();
    return at.x >= 16 && at.y <= -3.2f && handle.angles().z > 16;
}

}  // namespace

ENGINE_COMPONENT(TutorialCheck);

void TutorialCheck::describe(Schema& schema) {
    schema.field("helpArrow", helpArrow);
    schema.field("MainPopUp", MainPopUp);
    schema.field("humabnChar", humabnChar);
    schema.field("allTextures", allTextures);
    schema.field("Arrowdirection", Arrowdirection);
    schema.field("planess", planess);
}

// HelpCount is static and outlives the scene, so it has to be reset for a second run. The first
// popup and arrow are not set here and come from the scene.
void TutorialCheck::onStart() {
    mee = this;
    inTutorialMoode = true;
    HelpCount = kMakeArch;
}

bool TutorialCheck::requestPiece(std::string_view name) {
    if (HelpCount == kMakeArch && name == ObjecttoSelect[0]) {
        advance(kPlaceArch);
        pointAt({0.542f, 0.62f}, kLeftward);
        return true;
    }
    if (HelpCount == kMakeCurve && name == ObjecttoSelect[1]) {
        advance(kPlaceCurve);
        pointAt({0.87f, 0.3f}, kUpward);
        planess.at(0)->setActive(false);
        planess.at(1)->setActive(true);
        return true;
    }
    return false;
}

// A null piece is refused once the first step is over, and so is every piece in the steps between
// placings. At kPlaceCurve the index is 1, so the piece must be named "One4CircleSmall".
bool TutorialCheck::allowsHandling(const Object* piece) const {
    if (HelpCount == kMakeArch) return true;
    return isPlacing() && piece && piece->name() == ObjecttoSelect[HelpCount == kPlaceArch ? 0 : 1];
}

// Called at each release of the pointer, also when no piece was held. The else-if chain ends at
// most one step a call: the release that sets the arch down leads to kLetGo, and it takes another
// to reach kPan.
void TutorialCheck::onReleased(RTController& handle) {
    if (HelpCount == kPlaceArch && isArchInPlace(handle.object())) {
        advance(kLetGo);
        // It cannot be handled again, and left askew it would bar the ride.
        RTController::selectedObject->setRotation(kNoRotation);
        handle.object().setRotation(kNoRotation);
        pointAt({0.67f, 0.62f}, kUpward);
    } else if (HelpCount == kLetGo) {
        advance(kPan);
        helpArrow->setEnabled(false);
    } else if (HelpCount == kPlaceCurve && isCurveInPlace(handle.object())) {
        advance(kDeleteCurve);
        // Remembered here because the next press clears the selection, and the piece must still be
        // found at the release after it.
        practicePiece_ = RTController::selectedObject;
    } else if (HelpCount == kDeleteCurve) {
        advance(kZoom);
        pointAt({0.3f, -0.01f}, kRightward);
        planess.at(2)->setActive(false);
        // It goes even if the press missed the bin: left at a wild angle, it would bar the ride.
        handle.remove(*practicePiece_);
    }
}

// Sets HelpCount directly instead of through advance(), so the old popup stays up until the caller
// asks for the new one.
bool TutorialCheck::onPanned() {
    if (HelpCount != kPan) return false;
    HelpCount = kMakeCurve;
    pointAt({0.27f, 0.71f}, kUpward);
    return true;
}

void TutorialCheck::onZoomed() {
    if (HelpCount != kZoom) return;
    advance(kGoToFinish);
    pointAt({0.71f, -0.01f}, kRightward);
}

bool TutorialCheck::requestFocus(bool toFinish) {
    if (HelpCount != (toFinish ? kGoToFinish : kGoToStart)) return false;
    advance(toFinish ? kGoToStart : kStartRide);
    if (!toFinish) pointAt({0.2f, 0}, kLeftward);
    return true;
}

bool TutorialCheck::requestRide() {
    if (HelpCount != kStartRide) return false;
    advance(kRide);
    pointAt({0.5f, -0.01f}, kDownward);
    // Must follow pointAt(), which switches the arrow on again.
    for (const auto& picture : {helpArrow, humabnChar, MainPopUp}) picture->setEnabled(false);
    for (const auto& guide : planess) guide->setActive(false);
    return true;
}

void TutorialCheck::advance(Step step) {
    HelpCount = step;
    explainStep();
}

void TutorialCheck::explainStep() {
    // The step is the index, so the list needs 14 entries for kRide, which is 13. A shorter list
    // makes at() throw.
    MainPopUp->texture = allTextures.at(HelpCount);
}

void TutorialCheck::pointAt(const Vec2& place, Arrow arrow) {
    helpArrow->object().setPosition({place, 0});
    helpArrow->texture = Arrowdirection.at(arrow);
    helpArrow->setEnabled(true);
}

}  // namespace game
