#include "engine/terrain/nearest_child.h"

#include "engine/render/camera.h"
#include "engine/world/world.h"

namespace engine {

ENGINE_COMPONENT(NearestChild);

void NearestChild::onLateFrame() {
    choose();
    world().runStarts();  // scenery is built in its start step, and this tick's picture needs it
}

void NearestChild::choose() {
    const Vec3 eye = mainCamera().object().position();
    const std::vector<Object*>& children = object().children();
    const auto nearest = std::ranges::min_element(
        children, {}, [&](const Object* child) { return length(child->position() - eye); });
    for (Object* child : children) child->setActive(child == *nearest);
}

}  // namespace engine
