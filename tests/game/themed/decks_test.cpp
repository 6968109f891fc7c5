#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/find.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

class EveryDeck : public RideFixture, public testing::WithParamInterface<std::string> {};

// What a deck looks like covers what the bike rides on, across the whole track: tombstones that
// lay beyond its middle left the bike crossing on bare air in the picture, over the spikes.
TEST_P(EveryDeck, LooksAsWideAsItCarries) {
    play("load " + GetParam() + "\nwait 0.1");
    int decks = 0;
    for (const char* name : {"Deck1", "Deck2", "Deck3", "Bridge1", "Bridge2", "Bridge3"}) {
        Object* slab = findNamed(name);
        if (!slab) continue;
        ++decks;
        const Bounds solid = slab->get<Collider>().bounds();
        Bounds seen{Vec3(1e9f), Vec3(-1e9f)};
        for (MeshRenderer* part : slab->findAllBelow<MeshRenderer>()) {
            const Bounds bounds = transformBounds(part->object().matrix(), part->mesh->bounds());
            seen = {glm::min(seen.min, bounds.min), glm::max(seen.max, bounds.max)};
        }
        SCOPED_TRACE(fmt::format("{} at x {}", slab->name(), slab->position().x));
        EXPECT_LE(seen.min.z, solid.min.z + 0.3f);
        EXPECT_GE(seen.max.z, solid.max.z - 0.3f);
        EXPECT_LE(seen.min.x, solid.min.x + 0.5f);
        EXPECT_GE(seen.max.x, solid.max.x - 0.5f);
    }
    EXPECT_GT(decks, 0);
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, EveryDeck,
                         testing::Values("Theme1_Level3", "Theme1_Level4", "Theme2_Level1",
                                         "Theme2_Level2", "Theme2_Level3", "Theme2_Level4",
                                         "Theme2_Level5", "Theme3_Level1", "Theme3_Level2",
                                         "Theme3_Level4", "Theme3_Level5"),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace game::themed
