#include <set>

#include "engine/render/batches.h"
#include "engine/render/picture_plan.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shadow_casters.h"
#include "engine/render/still_pools.h"

namespace engine {
namespace {

using Viewing = RenderTest;

TEST_F(Viewing, ScreenConversionsAgreeWithEachOtherAndWithTheProjection) {
    EXPECT_TRUE(isNear(camera_.worldToScreen({}), {160, 90, 10}));
    camera_.object().setAngles({20, 37, 0});
    const Vec3 point{9, -1, -2};
    const Vec3 onScreen = camera_.worldToScreen(point);
    EXPECT_TRUE(isNear(camera_.screenToWorld(onScreen), point));

    const Ray ray = camera_.screenRay(onScreen);
    EXPECT_TRUE(isNear(ray.at(glm::distance(ray.origin, point)), point));
    const Vec4 clip = camera_.view().toClip() * Vec4(point, 1);
    EXPECT_TRUE(isNear({(Vec2(clip) / clip.w + 1.0f) * Vec2(160, 90), clip.w}, onScreen));
}

TEST_F(Viewing, DeepestRunningCameraDrawsAndTheMainOneNeedNotRun) {
    auto& intro = world_.create("intro").add<Camera>();
    camera_.object().setTag("MainCamera");
    camera_.depth = 1;
    EXPECT_EQ(graphics_.drawingCamera(), &camera_);
    camera_.setEnabled(false);
    EXPECT_EQ(graphics_.drawingCamera(), &intro);
    EXPECT_EQ(&mainCamera(), &camera_);
}

TEST_F(Viewing, EqualThingsShareOneBatchAndTheUnseenAreLeftOut) {
    addSquare({0, 0, 5}, 1);
    addSquare({10.5f, 0, 0}, 1);  // across the edge of the view
    addSquare({13, 0, 0}, 1);
    addSquare({0, 0, -12}, 1);
    addSquare({0, 0, 900}, 1);  // a speck
    addSquare({}, 1).object().setActive(false);
    const ViewBatches batches = batchForView(collect(), camera_.view(), nullptr);
    ASSERT_EQ(batches.coarse.size(), 1);
    EXPECT_EQ(batches.coarse[0].matrices.size(), 2);
}

TEST_F(Viewing, ShadowsComeFromFacesTurnedFromTheSunThatMarkTheMap) {
    // The sun shines along +z on a map of 8 by 8 texels, each a quarter of a metre wide.
    MeshRenderer& square = addSquare({}, 0.5f, std::make_shared<Material>());
    const auto triangles = [&] { return ShadowCasters().sift(collect(), Mat4(1), 8).size() / 3; };
    EXPECT_EQ(triangles(), 0);
    square.object().setLocalScale({0.5f, 0.5f, -0.5f});  // mirrored, it turns its back
    EXPECT_EQ(triangles(), 2);
    square.object().setLocalScale(Vec3(0.5f));
    square.material().doubleSided = true;
    EXPECT_EQ(triangles(), 2);
    square.object().setLocalScale(Vec3(0.1f));  // between the middles of texels
    EXPECT_EQ(triangles(), 0);
}

/// The squares that a pool's listed triangles fall in, by their x.
std::set<int> standingIn(const Batch& pool) {
    const std::vector<uint32_t>& listed = pool.mesh->submeshes[pool.submesh].indices;
    std::set<int> standing;
    for (size_t i = 0; i + 2 < listed.size(); i += 3) {
        Vec3 middle{};
        for (size_t corner = i; corner < i + 3; ++corner) {
            middle += pool.mesh->positions[listed[corner]];
        }
        standing.insert(int(std::round(middle.x / 3)));
    }
    return standing;
}

TEST_F(Viewing, StillThingsOfOneMaterialAreOneDrawOfThoseInViewAndAreCopiedOnce) {
    std::vector<MeshRenderer*> squares;
    for (const float x : {0.0f, 2.0f, 4.0f, 40.0f}) {  // the last out of view
        squares.push_back(&addSquare({x, 0, 0}, 1));
        squares.back()->object().setStatic(true);
    }
    addSquare({0, 2, 0}, 1);  // moving, it keeps its own batch
    StillPools pools;
    const auto draw = [&] {
        std::vector<Batch> batches = batchForView(collect(), camera_.view(), nullptr).coarse;
        pools.begin();
        pools.join(batches);
        pools.finish();
        return batches;
    };
    std::vector<Batch> batches = draw();
    ASSERT_EQ(batches.size(), 2);
    const Batch& pool = batches[0].still ? batches[0] : batches[1];
    const std::vector<uint32_t>& listed = pool.mesh->submeshes[pool.submesh].indices;
    EXPECT_EQ(listed.size(), 3 * 6);  // three in view
    EXPECT_EQ(standingIn(pool), (std::set<int>{0, 2, 4})) << "each copy is drawn where it stands";
    const size_t vertices = pool.mesh->positions.size();
    const uint64_t version = pool.mesh->indicesVersion();
    draw();
    EXPECT_EQ(pool.mesh->indicesVersion(), version) << "nothing changed";

    squares[1]->object().setActive(false);
    draw();
    EXPECT_EQ(pool.mesh->submeshes[pool.submesh].indices.size(), 3 * 4);
    squares[1]->object().setActive(true);
    draw();
    EXPECT_EQ(pool.mesh->positions.size(), vertices) << "copied again";
    squares[0]->material().color = kBlack;
    EXPECT_EQ(draw().size(), 3);
}

TEST(DistanceBands, EachIsTwiceAsDeepAsTheOneBefore) {
    const std::vector<std::pair<float, size_t>> cases{
        {0, 0}, {1.99f, 0}, {2, 1},  {3.99f, 1},
        {4, 2}, {40, 5},    {64, 6}, {1e9f, kDistanceBands - 1}};
    for (const auto& [distance, band] : cases) EXPECT_EQ(bandOf(distance), band) << distance;
}

// A pool's call is drawn where its nearest piece stands, so that the far pieces of a material are
// not filled before the nearer things that hide them: one call for each band of distance, near to
// far among the other batches, each piece in view listed in one of them, once.
TEST_F(Viewing, StillThingsOfOneMaterialAreDrawnBandByBandEachPieceOnce) {
    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(2, 0, 1), Vec3(4, 0, 10), Vec3(8, 0, 25)}) {
        addSquare(at, 1).object().setStatic(true);
    }
    addSquare({6, 0, 15}, 2, std::make_shared<Material>());  // moving, between the far two
    StillPools pools;
    std::vector<Batch> batches;
    const auto draw = [&] {
        batches = batchForView(collect(), camera_.view(), nullptr).coarse;
        pools.begin();
        pools.join(batches);
        pools.finish();
        std::vector<std::set<int>> drawn;  // the x of each square, batch by batch
        size_t triangles = 0;
        for (const Batch& batch : batches) {
            drawn.push_back(batch.still ? standingIn(batch) : std::set<int>{6});
            triangles += batch.mesh->submeshes[batch.submesh].indices.size() / 3;
        }
        EXPECT_EQ(triangles, 2 * 5) << "each square once";
        return drawn;
    };
    using Drawn = std::vector<std::set<int>>;
    EXPECT_EQ(draw(), (Drawn{{0, 2}, {4}, {6}, {8}}));
    EXPECT_LT(batches[0].band, batches[1].band);

    camera_.object().setPosition({0, 0, -30});  // each band twice as deep: they go together
    EXPECT_EQ(draw(), (Drawn{{0, 2}, {4, 8}, {6}}));
    camera_.object().setPosition({0, 0, -10});
    EXPECT_EQ(draw(), (Drawn{{0, 2}, {4}, {6}, {8}})) << "as they were";
}

// A piece is known by all that makes it, not by a number made of it: two that the pool's table is
// told to take for one are still both drawn, each where it stands.
TEST_F(Viewing, StillPiecesGivenOneHashAreStillEachDrawnWhereTheyStand) {
    for (const float x : {0.0f, 2.0f}) addSquare({x, 0, 0}, 1).object().setStatic(true);
    StillPools pools([](const StillPools::PieceKey&) { return size_t(0); });
    std::vector<Batch> batches = batchForView(collect(), camera_.view(), nullptr).coarse;
    pools.begin();
    pools.join(batches);
    pools.finish();
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(standingIn(batches[0]), (std::set<int>{0, 2}));
}

TEST_F(Viewing, NeighbouringSeeThroughThingsThatLookAlikeAreOneDraw) {
    // From far to near: two that look alike, each with a material of its own, then one unlike
    // them, then one like the first two, which must not jump the queue.
    const Material glow{.color = {1, 0.8f, 0.3f, 0.5f}, .blend = Blend::Alpha};
    Material smoke = glow;
    smoke.color = {0.5f, 0.5f, 0.5f, 0.5f};
    const std::array materials{glow, glow, smoke, glow};
    for (size_t i = 0; i < materials.size(); ++i) {
        addSquare({0, 0, 4 - float(i)}, 1, std::make_shared<Material>(materials[i]));
    }
    PicturePlanner planner;
    const std::vector<Batch>& batches = planner.plan(camera_.view(), 64).batches.seeThrough;
    ASSERT_EQ(batches.size(), 3);
    const Mesh& joined = *batches[0].mesh;
    EXPECT_EQ(joined.submeshes[batches[0].submesh].indices.size(), 2 * 6);
    EXPECT_EQ(joined.bounds().size().z, 1) << "both squares, each where it stands";
    EXPECT_EQ(batches[1].material->color, smoke.color);
}

/// A metre square of 20 by 20 quads, red to the left of x = 0.5 and blue to the right, untextured.
Mesh finelyDivided() {
    Mesh mesh;
    constexpr int kSide = 20;
    constexpr float kStep = 1.0f / kSide;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const float x = float(column) * kStep;
            const float y = float(row) * kStep;
            mesh.addQuad({Vec3(x, y + kStep, 0), Vec3(x + kStep, y + kStep, 0),
                          Vec3(x + kStep, y, 0), Vec3(x, y, 0)},
                         x < 0.5f ? Color{1, 0, 0} : Color{0, 0, 1}, {0, 0, 0, 0});
        }
    }
    return mesh;
}

TEST_F(Viewing, FarOffACoarserCopyStandsInThatKeepsItsColoursAndShape) {
    const Mesh mesh = finelyDivided();
    EXPECT_EQ(&mesh.coarser(0.01f), &mesh) << "finer than any step";
    const Mesh& coarse = mesh.coarser(0.2f);
    EXPECT_LT(coarse.submeshes[0].indices.size(), mesh.submeshes[0].indices.size() / 4);
    for (size_t i = 0; i < coarse.positions.size(); ++i) {
        const Vec3& point = coarse.positions[i];
        EXPECT_TRUE(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z == 0);
        const bool red = coarse.colors[i] == Color{1, 0, 0};
        EXPECT_TRUE(red ? point.x <= 0.5f : point.x >= 0.5f) << "colours bled into each other";
    }

    DrawList list;
    for (const float distance : {5.0f, 200.0f}) {
        View view;
        view.position = {0.5f, 0.5f, -distance};
        list.begin(view);
        list.add(mesh, Material{}, Mat4(1), {.coarsen = true});
        ASSERT_EQ(list.items().size(), 1);
        EXPECT_EQ(list.items()[0].mesh == &mesh, distance < 100) << distance;
    }

    // So many times as large and as far off, it looks the same and is drawn from the same copy.
    const auto shown = [&](float scale, float distance) {
        View view;
        view.position = Vec3(0.5f, 0.5f, -distance) * scale;
        list.begin(view);
        Mat4 scaled(scale);
        scaled[3][3] = 1;
        list.add(mesh, Material{}, scaled, {.coarsen = true});
        return list.items().at(0).mesh;
    };
    for (const float distance : {5.0f, 20.0f, 200.0f}) {
        for (const float scale : {0.1f, 10.0f}) {
            EXPECT_EQ(shown(scale, distance), shown(1, distance)) << scale << " times as large";
        }
    }
}

}  // namespace
}  // namespace engine
