#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/runtime/display.h"
#include "engine/terrain/ground.h"
#include "engine/world/world.h"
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

// Level 12's finish grandstand carries the event's banner, and from 12 m before it until the rider
// is past it none of the track's flags, boards and fences stands in front of it. Each picture is
// drawn a second time with a bare copy of the track in place of the dressed one: what differs on
// the banner is what the props hide of it.
TEST_F(Scenery, NothingBesideTheTrackHidesTheBannerOfTheLastGrandstand) {
    play("load LEVEL12\n tap Skip\n ride to 645");
    const auto spans = [](const Object& object, float x) {
        const Ground* ground = object.find<Ground>();
        return ground && object.active() &&
               object.position().x + ground->profile.stations().front().position.x < x &&
               object.position().x + ground->profile.stations().back().position.x > x;
    };
    // The banner's corners, on the front of the stand whose middle is at (664, 3, 7).
    const std::array<Vec3, 2> banner = {Vec3(657, 2.15f, 6.35f), Vec3(671, 3.25f, 6.35f)};
    MeshRenderer* stand = nullptr;
    Ground* track = nullptr;
    for (const auto& object : world().objects()) {
        if (glm::distance(object->position(), Vec3(664, 3, 7)) < 0.01f) {
            stand = object->find<MeshRenderer>();
        }
        if (spans(*object, 664)) track = &object->get<Ground>();
    }
    ASSERT_TRUE(stand && track);
    Object& bare = world().create("Bare track");
    bare.setPosition(track->object().position());
    bare.add<Ground>([&](Ground& ground) {
        ground.style = track->style;
        ground.profile = track->profile;
        ground.floor = track->floor;
        ground.bare = true;
    });
    play("wait 0.02");
    bare.setActive(false);  // in the world only for its pictures

    Display& display = driver().session().display();
    const auto picture = [&] {
        display.draw(false);
        return display.renderer().picture();
    };
    float worst = 0;  // the share of the banner that is hidden
    float worstAt = 0;
    int looks = 0;
    while (named("body").position().x < 672 && !game::riderHasCrashed()) {
        play("wait 0.1");
        Vec2 low(1e9f);
        Vec2 high(-1e9f);
        for (const float x : {banner[0].x, banner[1].x}) {
            for (const float y : {banner[0].y, banner[1].y}) {
                const Vec2 seen(mainCamera().worldToScreen({x, y, banner[0].z}));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        const Image dressed = picture();
        track->setEnabled(false);
        bare.setActive(true);
        const Image plain = picture();
        stand->setEnabled(false);
        const Image empty = picture();
        stand->setEnabled(true);
        bare.setActive(false);
        track->setEnabled(true);

        int shown = 0;
        int hidden = 0;
        for (int row = 0; row < dressed.height; ++row) {
            const float y = float(dressed.height - 1 - row);  // the screen's y counts from below
            if (y < low.y || y > high.y) continue;
            for (int column = int(std::max(low.x, 0.f));
                 column <= int(std::min(high.x, float(dressed.width - 1))); ++column) {
                const size_t at = 4 * (size_t(row) * dressed.width + column);
                const auto differs = [at](const Image& a, const Image& b) {
                    int difference = 0;
                    for (size_t c = 0; c < 3; ++c)
                        difference += std::abs(a.pixels[at + c] - b.pixels[at + c]);
                    return difference > 24;
                };
                if (!differs(plain, empty)) continue;  // not the stand
                ++shown;
                hidden += differs(dressed, plain) ? 1 : 0;
            }
        }
        if (shown == 0) continue;
        ++looks;
        const float share = float(hidden) / float(shown);
        if (share > worst) worst = share, worstAt = named("body").position().x;
    }
    EXPECT_GT(looks, 10);
    EXPECT_LT(worst, 0.05f) << "with the bike at x " << worstAt;
}

}  // namespace
