/*
 * Rebuilds one mesh of quads that face the camera each time it is collected, working out where
 * each mote is from the game time, its home and its pace.
 */
#include "engine/terrain/weather.h"

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr float kBox = 22;
constexpr float kClearance = 1.5f;  // a mote nearer the lens than this would be a blot

}  // namespace

ENGINE_COMPONENT(Weather);

void Weather::describe(Schema& schema) {
    schema.field("material", material);
    schema.field("count", count);
    schema.field("size", size);
    schema.field("color", color);
    schema.field("wind", wind);
    schema.field("flutter", flutter);
}

void Weather::collect(DrawList& list) {
    if (!material) return;
    const View& view = list.view();
    const Vec3 middle = view.position + view.forward() * (kBox / 2);
    const float time = gameTime();
    // Made anew on each call: a mote's home and pace are stored nowhere, so the same numbers must
    // come out every frame.
    Random random;
    mesh_.clear();
    for (int i = 0; i < count; ++i) {
        const Vec3 home{random.real(0, kBox), random.real(0, kBox), random.real(0, kBox)};
        const float pace = random.real(0.6f, 1.4f);
        const Vec3 drifted = home + wind * (pace * time) + glm::sin(home + pace * time) * flutter;
        // Wraps each axis to between -11 and 11 around the middle: 25 becomes -8.
        const Vec3 offset = (glm::fract((drifted - middle) / kBox) - 0.5f) * kBox;
        const Vec3 mote = middle + offset;
        // A mote fades over its last metre and is gone 11 m from the middle, so its jump from one
        // face of the box to the opposite one is not seen.
        const float inside = std::min(kBox / 2 - glm::length(offset),
                                      glm::distance(mote, view.position) - kClearance);
        if (inside <= 0) continue;
        const Vec3 right = view.right() * (size * pace / 2);
        const Vec3 up = view.up() * (size * pace / 2);
        mesh_.addQuad({mote - right + up, mote + right + up, mote + right - up, mote - right - up},
                      color.withAlpha(color.a * std::min(1.0f, inside)));
    }
    mesh_.markChanged();
    if (!mesh_.positions.empty()) list.add(mesh_, *material, Mat4(1), {.castShadow = false});
}

}  // namespace engine
