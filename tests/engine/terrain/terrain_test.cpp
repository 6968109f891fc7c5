#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/terrain/ground.h"
#include "engine/terrain/scatter.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct TerrainTest : testing::Test {
    Assets files{{"assets"}};
    Layers layerTable;
    Graphics drawing;
    Physics simulation;
    World scene;

    template <class T>
    T& start(const std::string& fields) {
        T& component = scene.create("terrain").add<T>(
            [&](T& added) { read(parseYaml(fields, "fields"), added); });
        scene.runStarts();
        return component;
    }
};

TEST_F(TerrainTest, EveryStyleGivesAFloorWhereItsProfileRuns) {
    const std::vector<std::string> styles = files.list("terrain");
    ASSERT_FALSE(styles.empty());
    for (const std::string& style : styles) {
        Ground& ground = start<Ground>("{style: " + style + ", profile: [[0, 0], [20, 4]]}");
        for (const float x : {0.1f, 10.0f, 19.9f}) {
            const auto hit = simulation.raycast({{x, 10, 0}, -kUp});
            ASSERT_TRUE(hit) << style;
            EXPECT_NEAR(hit->point.y, x / 5, 0.01) << style;
        }
        ground.object().setActive(false);
    }
    EXPECT_EQ(scene.faultCount(), 0);
}

TEST_F(TerrainTest, AShortJumpHitsACliffButPassesUnderATrestle) {
    const Ray shortJump{{-10, -3, 0}, kRight};
    start<Ground>("{style: desert/trestle, profile: [[0, 0], [20, 0]]}");
    EXPECT_FALSE(simulation.raycast(shortJump));
    start<Ground>("{style: desert/cliff, profile: [[30, 0], [50, 0]]}");
    const auto hit = simulation.raycast(shortJump);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 30, 0.3);
}

TEST_F(TerrainTest, EndlessSceneryStandsAroundTheCameraWhereverItIs) {
    Scatter& row = start<Scatter>("{rows: [{mesh: world/desert#cactus, every: 10, range: 100}]}");
    for (const float x : {-2000.0f, 0.0f, 480.0f, 5030.0f}) {
        DrawList list;
        list.begin({.position = {x, 0, 0}});
        row.collect(list);
        EXPECT_EQ(list.items().size(), 20u) << x;
        for (const DrawItem& item : list.items()) EXPECT_NEAR(item.matrix[3].x, x, 100);
    }
}

}  // namespace
}  // namespace engine
