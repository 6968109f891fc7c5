/*
 * Reads track profiles from YAML text and checks the curves made from them. A profile is a row of
 * points, each joined to the one before by a straight line, or by an arc or smooth curve where the
 * point says so. The stations along the result are tested for shape, smoothness and height, and
 * malformed texts must throw.
 */
#include "engine/terrain/profile.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

Profile profileOf(const std::string& text) {
    return readAs<Profile>(parseYaml(text, "profile"));
}

float degreesOf(const Vec2& direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

TEST(Profile, AnArcIsTheCircleThatTouchesTheTrackBeforeIt) {
    const Profile quarterPipe = profileOf("[[0, 0], [10, 0], [15, 5, arc]]");
    for (const Station& station : quarterPipe.stations()) {
        // The straight run up to x = 10 is not part of the circle. The track arrives there level,
        // so the centre lies straight above, at (10, 5), with radius 5.
        if (station.position.x < 10) continue;
        EXPECT_NEAR(glm::distance(station.position, Vec2(10, 5)), 5, 1e-3);
    }
    EXPECT_NEAR(degreesOf(quarterPipe.stations().back().direction), 90, 2);
    // 10 m of straight and a quarter of the circle, 5 * pi / 2 = 7.85.
    EXPECT_NEAR(quarterPipe.length(), 17.85, 0.01);
}

TEST(Profile, CurvesLeaveNoKinkForAWheelToHit) {
    for (const char* text : {
             "[[0, 0], [10, 0], [20, 3, smooth], [30, 0, smooth], [40, 0]]",
             "[[0, 0], [10, 5], [20, 4, smooth], [30, -2]]",
             "[[0, 0], [8, -3, smooth], [14, -1, arc], [22, 1, smooth], [24, 1, arc]]",
         }) {
        const Profile profile = profileOf(text);
        for (float distance = 0; distance < profile.length(); distance += 0.02f) {
            // Neighbouring samples lie 2 cm apart, so a sudden corner at a joint shows as a jump
            // in degrees.
            ASSERT_NEAR(degreesOf(profile.at(distance).direction),
                        degreesOf(profile.at(distance + 0.02f).direction), 3)
                << text << " at " << distance;
        }
    }
}

TEST(Profile, SmoothHillsStayBetweenTheirWrittenHeights) {
    const Profile hills =
        profileOf("[[0, 0], [4, 3.8, smooth], [20, 4, smooth], [24, 0, smooth], [40, 0, smooth]]");
    // A curve that kept the steep climb to 3.8 going would swing above 4 before levelling out.
    for (const Station& station : hills.stations()) {
        EXPECT_GE(station.position.y, -1e-3);
        EXPECT_LE(station.position.y, 4.001);
    }
}

TEST(Profile, FindsTheLowestPointOfASpan) {
    const Profile dip = profileOf("[[0, 4], [4, 0], [8, 4], [8, 6]]");
    // The span is given in x, not in distance along the track. Here the low point lies inside it,
    // at x = 4.
    EXPECT_NEAR(dip.lowestBetween(1, 7), 0, 1e-4);
    // The track rises from x = 4, so the lowest point is the span's start: 5.5 - 4 = 1.5. The span
    // may reach past the track's end.
    EXPECT_NEAR(dip.lowestBetween(5.5f, 20), 1.5, 1e-4);
}

TEST(Profile, RefusesWhatMakesNoCurve) {
    // A single point, two points in one place, a point without a height, and an unknown kind of
    // curve.
    for (const char* text :
         {"[[0, 0]]", "[[0, 0], [0, 0]]", "[[0, 0], [1]]", "[[0, 0], [1, 1, wavy]]"}) {
        EXPECT_THROW(profileOf(text), FatalError) << text;
    }
}

}  // namespace
}  // namespace engine
