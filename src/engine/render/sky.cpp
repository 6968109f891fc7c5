/*
 * Turns angles into directions in the sky, blends the backdrop's colour at a height, and gives the
 * schema the names of a sky's fields. The disc and the clouds describe their own. Skies named in
 * data are resolved through the shared graphics object.
 */
#include "engine/render/sky.h"

#include "engine/render/color_math.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

// Degrees above the horizon. The play camera looks down and seldom sees above 30.
constexpr float kMiddleElevation = 14;
constexpr float kZenithElevation = 48;

}  // namespace

Vec3 skyDirection(const Vec2& angles) {
    // A positive turn about x tips forward downwards, hence the minus: a positive height must
    // point up.
    return fromEuler({-angles.y, angles.x, 0}) * kForward;
}

void Sky::Disc::describe(Schema& schema) {
    schema.field("at", at);
    schema.field("size", size);
    schema.field("color", color);
    schema.field("glow", glow);
    schema.field("moon", moon);
}

void Sky::Clouds::describe(Schema& schema) {
    schema.field("count", count);
    schema.field("color", color);
    schema.field("shade", shade);
    schema.field("size", size);
    schema.field("height", height);
    schema.field("drift", drift);
}

Color Sky::colorAt(float elevation) const {
    // One curve that passes near `middle`: two straight blends would show a line where they meet.
    const Color between = middle.value_or(mix(horizon, zenith, 0.55f));
    // At 14 degrees low is 14 / 21 = 0.67, which eases to 0.89 of the way to `between`; high is
    // 0.29 and eases to 0.21 towards the zenith. Below the horizon both are 0, and from 48 degrees
    // up the zenith's colour stands alone.
    const float low = std::clamp(elevation / (1.5f * kMiddleElevation), 0.0f, 1.0f);
    const float high = std::clamp(elevation / kZenithElevation, 0.0f, 1.0f);
    return mix(mix(horizon, between, low * (2 - low)), zenith, high * high * (3 - 2 * high));
}

void Sky::describe(Schema& schema) {
    schema.field("zenith", zenith);
    schema.field("middle", middle);
    schema.field("horizon", horizon);
    schema.field("disc", disc);
    schema.field("clouds", clouds);
    schema.field("stars", stars);
    schema.field("sunFrom", sunFrom);
    schema.field("sunColor", sunColor);
    schema.field("sunStrength", sunStrength);
    schema.field("fill", fill);
    schema.field("skyLight", skyLight);
    schema.field("groundLight", groundLight);
    schema.field("shadowRange", shadowRange);
    schema.field("fog", fog);
}

void read(const Node& node, SkyPtr& sky) {
    sky = graphics().skies.resolve(node);
}

}  // namespace engine
