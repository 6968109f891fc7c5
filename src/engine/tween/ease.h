#pragma once

#include "engine/base/node.h"

namespace engine {

/// The order is fixed, since an ease may be given by its number: Ease(21) is linear.
// clang-format off
enum class Ease {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic,
    easeOutElasticQuillan,  // dies away slowly, and jumps to its end
    easeInOutElastic,
    punch,  // has no curve of its own; runs as linear
};
// clang-format on
inline constexpr int kEaseCount = int(Ease::punch) + 1;
inline constexpr Ease kDefaultEase = Ease::easeOutExpo;

/// The share of the way covered at a share of the time: exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float progress);

/// By name, in either case, or by number.
void read(const Node& node, Ease& ease);

}  // namespace engine
