/*
 * Checks which textures bike and rider wear for the choices made in the menu, and how the meshes
 * of several parts are merged into one. The first test sets the menu's static counters, starts a
 * ride and reads texture names from the renderers. The second builds a small object tree by hand
 * and leaves the merging to CombineChildren.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/core/menu_state.h"
#include "game/riding/bike_test.h"
#include "game/riding/looks/combine_children.h"

namespace game {
namespace {

using Looks = BikeTest;

TEST_F(Looks, TheEquippedItemsAreWornAndAPreviewShowsTheLatestChoiceAfterItsDelay) {
    MenuState::countbike = 4;
    MenuState::counthelmet = 3;
    MenuState::countjersey = 2;
    startAt(0);
    const auto worn = [](const char* part) {
        return lowerCase(named<MeshRenderer>(part).material().texture->name());
    };
    EXPECT_EQ(worn("frame seat") + worn("Helmetobj") + worn("Jacket"), "seat4helmet3jersy2");

    MenuState::bikenumber = 3;
    biketexturechangeState::isbikeclicked = true;
    // The click starts the delay with number 3 chosen. Number 5 replaces it after 0.5 s, and by
    // 0.8 s the bike wears 5, so the number is read when the delay ends.
    play("wait 0.5");
    EXPECT_EQ(worn("frame seat"), "seat4");
    MenuState::bikenumber = 5;
    play("wait 0.3");
    EXPECT_EQ(worn("frame seat") + worn("rear fork"), "seat5fork5");

    // counthelmet is still 3, so helmet6 shows that a pack goes before the single items.
    MenuState::countpack = 6;
    startAt(0);
    EXPECT_EQ(worn("Helmetobj") + worn("Trousers"), "helmet6pant6");
}

TEST_F(Looks, CombiningMakesOneMeshForEachMaterialInTheRootsSpace) {
    startAt(0);
    auto triangle = std::make_shared<Mesh>();
    triangle->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle->normals.assign(3, glm::normalize(Vec3(1, 1, 0)));
    triangle->submeshes = {{{0, 1, 2}}};
    Object& root = world().create("root");
    root.setPosition({5, 5, 5});
    for (const char* material : {"seat", "engine", "seat"}) {
        Object& part = world().create("part", &root);
        part.setLocalScale({2, 1, 1});
        part.add<MeshRenderer>().mesh = triangle;
        part.get<MeshRenderer>().materials = {loadMaterial(material)};
    }
    root.add<CombineChildren>();
    play("wait 0.1");

    const std::vector<Object*> merged = allTagged("Changetex");
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_FALSE(named<MeshRenderer>("part").enabled());
    const Mesh& seats = *merged[0]->get<MeshRenderer>().mesh;
    // The two seat parts are merged although the engine part lies between them, and the second
    // one's indices move up by the three vertices before it.
    EXPECT_THAT(seats.submeshes[0].indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    // Vertex 4 is the second seat part's corner (1, 0, 0), doubled in x. The root's own (5, 5, 5)
    // must not show up in it.
    EXPECT_EQ(seats.positions[4], Vec3(2, 0, 0));
    // Normals take the inverse of the scale: (1, 1, 0) becomes (0.5, 1, 0), a ratio of 2. Scaled
    // like positions it would be 0.5.
    EXPECT_NEAR(seats.normals[4].y / seats.normals[4].x, 2, 1e-4f);
}

}  // namespace
}  // namespace game
