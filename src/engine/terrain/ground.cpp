#include "engine/terrain/ground.h"

#include "engine/base/errors.h"
#include "engine/physics/collider.h"
#include "engine/terrain/supports.h"
#include "engine/terrain/sweep.h"
#include "engine/world/time.h"

namespace engine {
namespace {

constexpr float kFloorOfBareScene = -8;

MeshPtr solidOf(const Profile& profile, const GroundStyle& style, float bottom) {
    std::vector<Strip> section(3);
    section[0].at = {style.shoulder, 0};
    section[1].at = {style.shoulder, -style.thickness.value_or(0)};
    section[2].at = {0, section[1].at.y};
    if (!style.thickness) {
        section[1].drop = 1;
        section.pop_back();
    }
    auto mesh = std::make_shared<Mesh>();
    sweep(profile, section, bottom, style.flare,
          [&](const MaterialPtr&, const Quad& quad) { addFace(*mesh, quad); });
    return mesh;
}

}  // namespace

ENGINE_COMPONENT(Ground);

void Ground::describe(Schema& schema) {
    schema.field("style", style);
    schema.field("profile", profile);
    schema.field("floor", floor);
    schema.field("bare", bare);
    schema.field("props", props);
    schema.field("clear", clear);
}

// Not in onCreate, since the theme that brings the floor may come later in the scene.
void Ground::onStart() {
    if (profile.stations().empty() || style.section.empty()) {
        throw Fault("a Ground needs a style and a profile");
    }
    const float base = bottom();
    sweep(profile, style.section, base, style.flare,
          [&](const MaterialPtr& material, const Quad& quad) { body_.add(material, quad); });
    if (style.lip) addLips(body_, profile, style.section.front().at.x, *style.lip);
    if (style.frame) addFrame(body_, profile, *style.frame, base);

    Random random(uint64_t(std::abs(object().position().x + profile.at(0).position.x)));
    if (style.stack) addStack(body_, profile, *style.stack, base, random);
    if (!bare) {
        for (const TracksideRow& row : style.props) {
            addTrackside(trackside_, profile, row, random, clear);
        }
    }
    for (const TracksideRow& row : props) addTrackside(trackside_, profile, row, random, clear);
    body_.finish();
    trackside_.finish();
    lastMatrix_ = object().matrix();

    object().add<MeshCollider>(
        [&](MeshCollider& collider) { collider.mesh = solidOf(profile, style, base); });
}

void Ground::collect(DrawList& list) {
    // Track hardly ever moves, so it joins the batches of still things while it rests: since the
    // last tick that was drawn, so that a tick drawn twice (counted, then drawn) is judged once.
    const Mat4& matrix = object().matrix();
    if (const int64_t tick = gameClock().ticks(); tick != drawnTick_) {
        drawnTick_ = tick;
        restsSinceDrawn_ = std::exchange(lastMatrix_, matrix) == matrix;
    }
    const bool still = object().isStatic() || restsSinceDrawn_;
    // Its shadow would fall far below, where the camera hardly looks, and cost every triangle
    // twice.
    body_.collect(list, matrix, {.castShadow = false, .still = still, .coarsen = true});
    trackside_.collect(list, matrix, {.still = still, .coarsen = true});
    for (Batch* batch : {&body_, &trackside_}) batch->unloadFar(list.view(), object().matrix());
}

float Ground::bottom() const {
    const Object* marker = findNamed("Floor");
    const float height = floor.value_or(marker ? marker->position().y : kFloorOfBareScene);
    return height - style.sink - object().position().y;
}

}  // namespace engine
