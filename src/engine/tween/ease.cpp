/*
 * Bends a progress from 0 to 1 into the curve of an Ease. The curves stand in a table whose order
 * gives the Ease values, so the table and the enum must change together. The templates out and
 * inOut make the other forms of a curve from its ease in. The ends are settled in eased itself, so
 * a curve need not hit 0 and 1 exactly.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/text.h"

namespace engine {
namespace {

using Curve = float (*)(float);
constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its ease in.
template <int kExponent>
float power(float t) {
    return std::pow(t, float(kExponent));
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float expo(float t) {
    // At 0 this gives 2 to the power of -10, about 0.001.
    return std::exp2(10 * (t - 1));
}
float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float bounce(float t) {
    // Runs from 2.75 down to 0 as t grows. The hops meet at 1, 2 and 2.5, where both are 0. A t of
    // 0.5 gives a fall of 1.375 and a result of 0.234.
    const float fall = (1 - t) * 2.75f;
    const auto hop = [fall](float middle, float height) {
        return height - (fall - middle) * (fall - middle);
    };
    if (fall < 1) return hop(0, 1);
    if (fall < 2) return hop(1.5f, 0.25f);
    if (fall < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}
float overshoot(float t, float amount) {
    // Negative until t reaches amount / (amount + 1): for 1.70158 that is 0.63, with a dip to
    // about -0.1 on the way.
    return t * t * ((amount + 1) * t - amount);
}
float back(float t) {
    return overshoot(t, 1.70158f);
}
float wideBack(float t) {
    // As inOut halves the curve, this one's dip of 0.2 comes out as 0.1, the same as that of back.
    return overshoot(t, 1.70158f * 1.525f);
}

float swingOut(float t, float decay) {
    // The shift of 0.075 is a quarter of the period of 0.3, so the sine starts at -1 and the curve
    // at 0.
    return 1 + std::pow(decay, -10 * t) * std::sin((t - 0.075f) * 2 * kPi / 0.3f);
}
float elastic(float t) {
    return 1 - swingOut(1 - t, 2);
}
float slowElasticOut(float t) {
    return swingOut(t, 1.3f);
}
/// The usual curve of this name, which has no ease in to be made from: it overshoots by 8 % near
/// 0.6 and settles with a small wobble.
float spring(float t) {
    const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (wobble + t) * (1 + 1.2f * (1 - t));
}

template <Curve kIn>
float out(float t) {
    return 1 - kIn(1 - t);
}
template <Curve kIn>
float inOut(float t) {
    // Each half runs the curve at double speed and half height: power<2> gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// clang-format off
constexpr auto kEases = std::to_array<NamedCurve>({
    {"easeInQuad", power<2>}, {"easeOutQuad", out<power<2>>}, {"easeInOutQuad", inOut<power<2>>},
    {"easeInCubic", power<3>}, {"easeOutCubic", out<power<3>>}, {"easeInOutCubic", inOut<power<3>>},
    {"easeInQuart", power<4>}, {"easeOutQuart", out<power<4>>}, {"easeInOutQuart", inOut<power<4>>},
    {"easeInQuint", power<5>}, {"easeOutQuint", out<power<5>>}, {"easeInOutQuint", inOut<power<5>>},
    {"easeInSine", sine}, {"easeOutSine", out<sine>}, {"easeInOutSine", inOut<sine>},
    {"easeInExpo", expo}, {"easeOutExpo", out<expo>}, {"easeInOutExpo", inOut<expo>},
    {"easeInCirc", circ}, {"easeOutCirc", out<circ>}, {"easeInOutCirc", inOut<circ>},
    {"linear", power<1>}, {"spring", spring},
    {"easeInBounce", bounce}, {"easeOutBounce", out<bounce>}, {"easeInOutBounce", inOut<bounce>},
    {"easeInBack", back}, {"easeOutBack", out<back>}, {"easeInOutBack", inOut<wideBack>},
    {"easeInElastic", elastic}, {"easeOutElastic", out<elastic>},
    {"easeOutElasticQuillan", slowElasticOut}, {"easeInOutElastic", inOut<elastic>},
    {"punch", power<1>}});
// clang-format on
static_assert(kEases.size() == kEaseCount);

std::optional<Ease> findEase(std::string_view name) {
    for (size_t i = 0; i < kEases.size(); ++i) {
        if (equalIgnoringCase(kEases[i].name, name)) return Ease(i);
    }
    return std::nullopt;
}

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kEases.at(size_t(ease)).curve(progress);
}

void read(const Node& node, Ease& ease) {
    std::optional<Ease> found = findEase(node.asText());
    const auto number = parseInt(node.text);
    // A number in range wins over a name and is the curve's place in the table, counted from 0.
    if (number && *number >= 0 && *number < kEaseCount) found = Ease(*number);
    if (!found) node.fail("there is no ease '" + node.text + "'");
    ease = *found;
}

}  // namespace engine
