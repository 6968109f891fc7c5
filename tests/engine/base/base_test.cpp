/*
 * Tests the ground that the engine stands on: turns between angles and rotations, numbers read
 * from text, and the lookup of asset files.
 */
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

// The same turn can be written with 180 about both x and y and z less 180, so x and y have to come
// out as exactly 0.
TEST(Euler, AFlipRunsTheFullCircleAboutZWhileYawStaysZero) {
    for (float angle = 0; angle < 360; angle += 7.5f) {
        const Vec3 angles = toEuler(turnAbout(kForward, angle));
        EXPECT_NEAR(angles.z, angle, 0.01);
        EXPECT_EQ(angles.x, 0);
        EXPECT_EQ(angles.y, 0);
    }
}

TEST(Euler, AnglesGiveTheirRotationBack) {
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-80, 200, 350), Vec3(90, 40, 15)}) {
        const Quat rotation = fromEuler(angles);
        // Compares rotations, not angles, as different angles can give the same one; q and -q are
        // also the same, hence abs.
        EXPECT_NEAR(std::abs(glm::dot(fromEuler(toEuler(rotation)), rotation)), 1, 1e-5);
    }
    EXPECT_NEAR(toEuler(lookRotation({1, 0, 1})).y, 45, 1e-3);
    // Blends the short way round: from 350 to 10 is 20 degrees, and a quarter of that gives 355.
    EXPECT_NEAR(blendAngle(350, 10, 0.25f), 355, 1e-3);
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(parseInt(" +18\n"), 18);
    EXPECT_EQ(parseFloat("-0.5"), -0.5f);
    for (const char* bad : {"", "1x", "1,5", "+-1", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(parseFloat(bad)) << bad;
    }
    EXPECT_FALSE(parseInt("99999999999"));
}

TEST(Assets, MatchWithoutCaseAndNeverLeaveTheirFolder) {
    const TemporaryFolder folder;
    folder.write("assets/textures/helmets/helmet3.png", "");
    // This file does exist where "../../secret" leads from assets/textures, so the lookup fails
    // because of the path and not for want of a file.
    folder.write("secret.png", "");
    const Assets index({folder.path() + "/assets"});
    EXPECT_TRUE(index.file("textures", "Helmets/Helmet3"));
    EXPECT_FALSE(index.file("sounds", "Helmets/Helmet3"));
    EXPECT_FALSE(index.file("textures", "../../secret"));
}

}  // namespace
}  // namespace engine
