#include "game/riding/bike/limb.h"

#include "engine/physics/joint.h"

namespace game {
namespace {

/// Turns a bone by the least that brings its child in line with a point.
void aim(Object& bone, const Object& child, const Vec3& point) {
    const Vec3 from = glm::normalize(child.position() - bone.position());
    const Vec3 to = glm::normalize(point - bone.position());
    const Quat turn = glm::normalize(Quat(1 + glm::dot(from, to), glm::cross(from, to)));
    bone.setRotation(turn * bone.rotation());
}

}  // namespace

ENGINE_COMPONENT(Limb);

void Limb::onCreate() {
    holdPosition_ = bike->toLocal(object().position());
    holdRotation_ = glm::conjugate(bike->rotation()) * object().rotation();
    upperRest_ = upper().localRotation();
    lowerRest_ = lower().localRotation();

    // The elbow or knee of the rag doll hinges the way it is bent now; positive bends it further.
    const Vec3 axis = glm::cross(lower().position() - upper().position(),
                                 object().position() - lower().position());
    lower().get<HingeJoint>().axis = glm::conjugate(lower().rotation()) * axis;
}

void Limb::holdOn() {
    upper().setLocalRotation(upperRest_);
    lower().setLocalRotation(lowerRest_);
    const float upperLength = glm::length(lower().localPosition());
    const float lowerLength = glm::length(object().localPosition());
    const Vec3 root = upper().position();
    const Vec3 hold = bike->toWorld(holdPosition_);
    const Vec3 towards = glm::normalize(hold - root);
    const float reach = std::min(glm::distance(root, hold), 0.99f * (upperLength + lowerLength));

    // The middle joint lies on a circle around that line, on the side where it was modelled.
    const float along =
        (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float radius = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec3 modelled = lower().position() - root;
    const Vec3 side = glm::normalize(modelled - towards * glm::dot(modelled, towards));

    aim(upper(), lower(), root + towards * along + side * radius);
    aim(lower(), object(), hold);
    object().setRotation(bike->rotation() * holdRotation_);
}

}  // namespace game
