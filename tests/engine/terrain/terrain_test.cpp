/*
 * Starts terrain components from short YAML texts in a small world and checks what physics and
 * drawing then get from them. Rays cast into the simulation probe the colliders, while a DrawList
 * begun at a camera position and filled by collect shows what would be drawn. What a test starts
 * stays in its scene, so an earlier ground can still be hit unless it is switched off.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/terrain/ground.h"
#include "engine/terrain/scatter.h"
#include "engine/world/layers.h"
#include "engine/world/time.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct TerrainTest : testing::Test {
    Assets files{{"assets"}};
    Layers layerTable;
    Graphics drawing;
    Physics simulation;
    // Declared last and so destroyed first, while the files, layers, drawing and physics above
    // still exist.
    World scene;

    template <class T>
    T& start(const std::string& fields) {
        // The fields are read inside the add callback, ahead of runStarts, so the component starts
        // with its authored values.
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
            // The profile climbs 4 over a length of 20, a fifth per unit: at x = 10 the floor is
            // expected at y = 2.
            EXPECT_NEAR(hit->point.y, x / 5, 0.01) << style;
        }
        // The next style is laid in the same place, and the ray would otherwise be able to hit
        // this floor instead.
        ground.object().setActive(false);
    }
    EXPECT_EQ(scene.faultCount(), 0);
}

TEST_F(TerrainTest, AShortJumpHitsACliffButPassesUnderATrestle) {
    const Ray shortJump{{-10, -3, 0}, kRight};
    start<Ground>("{style: desert/trestle, profile: [[0, 0], [20, 0]]}");
    EXPECT_FALSE(simulation.raycast(shortJump));
    start<Ground>("{style: desert/cliff, profile: [[30, 0], [50, 0]]}");
    // The trestle is still standing from 0 to 20, so the ray has to pass under it again before it
    // meets the cliff at 30.
    const auto hit = simulation.raycast(shortJump);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 30, 0.3);
}

/// The x of every point that a Ground gives the picture, track and props alike, rounded to mm.
std::multiset<int> pointsAlong(Ground& ground) {
    DrawList list;
    list.begin({.position = {20, 2, -20}});
    ground.collect(list);
    // Whole millimetres can be compared exactly, and a multiset keeps the points that share an x.
    std::multiset<int> xs;
    for (const DrawItem& item : list.items()) {
        for (const Vec3& point : item.mesh->positions) {
            xs.insert(int(std::round((item.matrix * Vec4(point, 1)).x * 1000)));
        }
    }
    return xs;
}

// Track that has moved since the last tick drawn is not still, however often that tick is drawn (a
// tick may be counted, then drawn); track that stands where it stood then is, from the first.
TEST_F(TerrainTest, TrackIsStillWhileItStandsWhereItStoodInTheLastTickDrawn) {
    Ground& ground = start<Ground>("{style: desert/trestle, profile: [[0, 0], [20, 0]]}");
    const auto drawnStill = [&] {
        DrawList list;
        list.begin({.position = {10, 2, -20}});
        ground.collect(list);
        // An empty list would satisfy all_of, so it is counted as not still.
        return !list.items().empty() && std::ranges::all_of(list.items(), [](const DrawItem& item) {
            return item.options.still;
        });
    };
    for (const bool moves : {false, true, false}) {
        SCOPED_TRACE(moves ? "moved" : "at rest");
        gameClock().advance();
        if (moves) ground.object().setPosition(ground.object().position() + kUp);
        // The second draw falls in the same tick and must give the same answer as the first.
        for (int drawn = 0; drawn < 2; ++drawn) EXPECT_EQ(drawnStill(), !moves);
    }
}

TEST_F(TerrainTest, AClearedStretchLosesItsPropsAndMovesNoOther) {
    // The closing brace is left off so that the clear field can be added to otherwise equal text.
    const std::string ground = "{style: desert/dirt, profile: [[0, 0], [40, 0]]";
    Ground& dressed = start<Ground>(ground + "}");
    const std::multiset<int> all = pointsAlong(dressed);
    dressed.object().setActive(false);
    const std::multiset<int> kept = pointsAlong(start<Ground>(ground + ", clear: [[10, 20]]}"));

    // Both multisets are sorted, as includes and set_difference require; the difference comes out
    // sorted too, so its front and back are the outermost missing points.
    EXPECT_TRUE(std::ranges::includes(all, kept));
    std::vector<int> gone;
    std::ranges::set_difference(all, kept, std::back_inserter(gone));
    ASSERT_FALSE(gone.empty());
    // A prop whose foot is in the stretch may reach a metre or two past it.
    EXPECT_GT(gone.front(), 7000);
    // The stretch runs from 10 to 20 m and 3 m are allowed at either end, hence 7000 and 23000 in
    // millimetres.
    EXPECT_LT(gone.back(), 23000);
}

TEST_F(TerrainTest, EndlessSceneryStandsAroundTheCameraWhereverItIs) {
    Scatter& row = start<Scatter>("{rows: [{mesh: world/desert#cactus, every: 10, range: 100}]}");
    for (const float x : {-2000.0f, 0.0f, 480.0f, 5030.0f}) {
        DrawList list;
        list.begin({.position = {x, 0, 0}});
        row.collect(list);
        // A range of 100 to both sides is 200 long, and one prop every 10 makes 20, wherever the
        // camera stands.
        EXPECT_EQ(list.items().size(), 20u) << x;
        for (const DrawItem& item : list.items()) EXPECT_NEAR(item.matrix[3].x, x, 100);
    }
}

TEST_F(TerrainTest, SceneryKeepsClearOfWhatItIsToldTo) {
    Object& pit = scene.create("pit");
    pit.setTag("Pit");
    pit.setPosition({110, 0, 0});
    // Centred on x = 110 and 20 wide, the pit covers 100 to 120, the span in which no prop may
    // stand.
    pit.add<BoxCollider>([](BoxCollider& box) { box.size = {20, 1, 10}; });
    Scatter& row = start<Scatter>(
        "{clearOf: Pit, rows: [{mesh: world/desert#cactus, every: 2, z: [-4, 4], range: 100}]}");
    DrawList list;
    list.begin({.position = {110, 0, 0}});
    row.collect(list);
    int beside = 0;
    for (const DrawItem& item : list.items()) {
        const float x = item.matrix[3].x;
        EXPECT_FALSE(x > 100 && x < 120) << x;
        beside += x < 100 || x > 120 ? 1 : 0;
    }
    // One prop every 2 over a length of 200 is about 100 places, of which the pit takes about ten;
    // the bound leaves room below that.
    EXPECT_GT(beside, 60);
    // The pit is in one place; the next tile of the same scenery is whole.
    EXPECT_EQ(row.propsAlong(580, 600).size(), 10u);
    // A length of 20 holds ten props elsewhere, but none over the pit.
    EXPECT_TRUE(row.propsAlong(100, 120).empty());
}

}  // namespace
}  // namespace engine
