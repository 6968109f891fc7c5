#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/ride_state.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// From x to x, metres.
using Span = std::pair<float, float>;

bool overlap(const Span& a, const Span& b) {
    return a.first < b.second && b.first < a.second;
}

/// What the main camera sees along x at depth z, on the screen of 1280 by 720 that tests use.
Span viewAt(float z) {
    const Camera& camera = mainCamera();
    const Vec3 eye = camera.object().position();
    const float halfWidth =
        (z - eye.z) * std::tan(glm::radians(camera.fieldOfView / 2)) * 1280 / 720;
    return {eye.x - halfWidth, eye.x + halfWidth};
}

class Scenery : public GameTest {
protected:
    /// Ticks with the keys as they are, calling `look` after each, until the rider falls or the
    /// time is up.
    void rideOn(float seconds, const std::function<void()>& look) {
        for (int tick = 0; tick < int(seconds * kTicksPerSecond); ++tick) {
            driver().tick();
            look();
            if (game::Motorcycle_ControllerState::struck) return;
        }
    }
};

// Level 11's two blocks of sand leapfrog to stay with the camera. A block may leap only where
// neither its old nor its new place is in sight, and the camera always stands in one.
TEST_F(Scenery, TheSandstormKeepsItsPlaceOverConsecutiveTicks) {
    struct Block {
        const Particles* sand;
        Span was;
        int leptAt = -2;  // the tick of its last leap
    };
    std::vector<Block> blocks;
    const auto spanOf = [](const Particles& sand) {
        const float x = sand.object().position().x;
        return Span{x - sand.box.x / 2, x + sand.box.x / 2};
    };
    int leaps = 0;
    int tick = 0;
    std::string leapInSight;  // the first of each
    std::string leapUndone;
    std::string bare;
    const auto look = [&] {
        const Span view = viewAt(blocks[0].sand->object().position().z);
        const float camera = (view.first + view.second) / 2;
        bool covered = false;
        for (Block& block : blocks) {
            const Span now = spanOf(*block.sand);
            covered = covered || (now.first <= camera && camera <= now.second);
            if (now == block.was) continue;
            ++leaps;
            if (leapUndone.empty() && block.leptAt == tick - 1) {
                leapUndone = fmt::format("sand leapt on two ticks running, to {:.0f} and {:.0f}",
                                         block.was.first, now.first);
            }
            block.leptAt = tick;
            if (leapInSight.empty() && (overlap(block.was, view) || overlap(now, view))) {
                leapInSight =
                    fmt::format("sand leapt from {:.0f} to {:.0f} with the camera at {:.0f}",
                                block.was.first, now.first, camera);
            }
            block.was = now;
        }
        if (bare.empty() && !covered) bare = fmt::format("no sand at the camera, x {:.0f}", camera);
        ++tick;
    };
    const auto start = [&](const std::string& script) {
        play(script);
        blocks.clear();
        for (const char* name : {"Gust0", "Gust1"}) {
            for (const Object* part : named(name).children()) {
                if (const auto* sand = part->find<Particles>()) {
                    blocks.push_back({sand, spanOf(*sand)});
                }
            }
        }
    };

    for (const char* from : {"0", "225", "440"}) {
        start(std::string("load LEVEL11\n tap Skip\n ride to ") + from + "\n hold throttle");
        rideOn(12, look);
    }
    EXPECT_EQ(leapInSight, "");
    EXPECT_EQ(leapUndone, "");
    EXPECT_EQ(bare, "");
    EXPECT_GE(leaps, 4) << "the storm stays with the rider";
}

}  // namespace
