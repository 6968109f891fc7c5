/*
 * Checks easing curves by sampling them: some against known values, and every one for continuity.
 * Eases are read through the same YAML reader as authored data, so the table covers both names and
 * plain numbers.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

Ease authored(const std::string& text) {
    Ease ease{};
    read(parseYaml(text, "test"), ease);
    return ease;
}

TEST(Ease, KnownValues) {
    const struct {
        const char* ease;
        float progress;
        // Worked by hand, easeInQuad at 0.5 is 0.5 * 0.5 = 0.25, and easeOutCubic is 1 - 0.5 cubed
        // = 0.875.
        float value;
    } cases[] = {
        {"easeInQuad", 0.5f, 0.25f},
        {"easeOutCubic", 0.5f, 0.875f},
        {"16", 0.5f, 0.96875f},
        {"21", 0.3f, 0.3f},
        {"spring", 0.5f, 1.051f},
        {"spring", 0.9f, 1.0042f},
        {"easeOutBounce", 0.5f, 0.7656f},
        {"easeInOutBack", 0.25f, -0.0997f},
        {"easeOutElastic", 0.1f, 1.25f},
        {"31", 0.1f, 1.3846f},
        {"EASEOUTELASTICQUILLAN", 0.25f, 0.7405f},
    };
    for (const auto& [ease, progress, value] : cases) {
        EXPECT_NEAR(eased(authored(ease), progress), value, 1e-3) << ease;
    }
    EXPECT_THROW(authored("34"), FatalError);
}

TEST(Ease, NoCurveJumps) {
    constexpr int kSteps = 2000;
    for (int ease = 0; ease < kEaseCount; ++ease) {
        for (int i = 0; i < kSteps; ++i) {
            // A change of 0.04 in a step of 1/2000 allows a slope of 80, steep enough for lively
            // curves but not for a break.
            ASSERT_NEAR(eased(Ease(ease), float(i) / kSteps),
                        eased(Ease(ease), float(i + 1) / kSteps), 0.04)
                << "ease " << ease << ", step " << i;
        }
    }
}

}  // namespace
}  // namespace engine
