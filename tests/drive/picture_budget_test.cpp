#include <fmt/core.h>

#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/world/time.h"
#include "game/core/menu_state.h"
#include "game/themed/static_variables.h"
#include "support/game_test.h"

namespace {

using namespace engine;

// What a picture may cost, as docs/rendering.md sets it.
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;

struct Level {
    const char* game;
    std::string scene;
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.scene;
}

std::vector<Level> everyLevel() {
    std::vector<Level> levels;
    for (int n = 1; n <= game::kCampaignLevels; ++n) {
        levels.push_back({"main", fmt::format("LEVEL{}", n)});
    }
    for (int world = 1; world <= game::themed::kThemeCount; ++world) {
        for (int n = 1; n <= game::themed::kLevelsPerTheme; ++n) {
            levels.push_back({"themed", fmt::format("Theme{}_Level{}", world, n)});
        }
    }
    return levels;
}

class EveryPicture : public GameTest, public testing::WithParamInterface<Level> {
protected:
    EveryPicture() : GameTest({"--game", GetParam().game}) {}

    Display& display() { return driver().session().display(); }

    static float cameraX() {
        const Camera* camera = graphics().drawingCamera();
        return camera ? camera->view().position.x : 0;
    }
};

/// Counted rather than drawn, so that the ride takes seconds: the count makes the same choices as
/// the renderer, culling included, at the driver's 1280 x 720.
TEST_P(EveryPicture, OfATestRideKeepsToTheBudget) {
    const std::string& level = GetParam().scene;
    play("load " + level);
    RenderStats most;
    float mostCallsAt = 0;
    float mostTrianglesAt = 0;
    int pictures = 0;
    driver().afterTick = [&] {
        if (sceneName() != level || driver().session().isSceneFresh()) return;
        ++pictures;
        const RenderStats stats = display().count();
        if (stats.drawCalls > most.drawCalls)
            most.drawCalls = stats.drawCalls, mostCallsAt = cameraX();
        if (stats.triangles > most.triangles)
            most.triangles = stats.triangles, mostTrianglesAt = cameraX();
    };
    play("ride");
    driver().afterTick = nullptr;
    // Every level takes more than ten seconds to ride, and each of them shows something.
    EXPECT_GT(pictures, 10 * kTicksPerSecond) << "too few pictures of " << level << " counted";
    EXPECT_GT(most.drawCalls, 0);
    EXPECT_LE(most.drawCalls, kMostDrawCalls) << "seen from x " << mostCallsAt;
    EXPECT_LE(most.triangles, kMostTriangles) << "seen from x " << mostTrianglesAt;
}

using SomePicture = EveryPicture;

/// Now and then through the ride, the picture is drawn after it is counted, and costs as much.
TEST_P(SomePicture, CostsWhatItsCountSays) {
    const std::string& level = GetParam().scene;
    play("load " + level);
    int ticks = 0;
    int compared = 0;
    driver().afterTick = [&] {
        if (sceneName() != level || ++ticks % 240 != 1) return;
        const RenderStats counted = display().count();
        display().draw();
        const RenderStats& drawn = display().renderer().stats();
        EXPECT_EQ(counted.drawCalls, drawn.drawCalls) << "seen from x " << cameraX();
        EXPECT_EQ(counted.triangles, drawn.triangles) << "seen from x " << cameraX();
        ++compared;
    };
    play("ride");
    driver().afterTick = nullptr;
    EXPECT_GT(compared, 8);
}

INSTANTIATE_TEST_SUITE_P(BothGames, EveryPicture, testing::ValuesIn(everyLevel()),
                         [](const auto& level) { return level.param.scene; });
// The busiest of each game, with effects, crowds and wide views.
INSTANTIATE_TEST_SUITE_P(BothGames, SomePicture,
                         testing::Values(Level{"main", "LEVEL7"}, Level{"main", "LEVEL13"},
                                         Level{"themed", "Theme3_Level5"}),
                         [](const auto& level) { return level.param.scene; });

}  // namespace
