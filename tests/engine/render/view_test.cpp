#include "engine/render/batches.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shadow_casters.h"
#include "engine/render/still_chunks.h"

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

TEST_F(Viewing, StillChunkFollowsItsMembersAndIsNotRebuiltOtherwise) {
    std::vector<MeshRenderer*> squares;
    for (int x = 0; x < 4; ++x) {
        squares.push_back(&addSquare({x, 0, 0}, 1));
        squares.back()->object().setStatic(true);
    }
    StillChunks chunks;
    ASSERT_EQ(chunks.merge(collect()).size(), 1);
    const uint64_t version = chunks.merge(collect())[0].mesh->version();
    EXPECT_EQ(chunks.merge(collect())[0].mesh->version(), version);

    squares[3]->object().setActive(false);
    EXPECT_FLOAT_EQ(chunks.merge(collect())[0].bounds.max.x, 2.5f);
    squares[0]->material().color = kBlack;
    EXPECT_EQ(chunks.merge(collect()).size(), 2);
}

}  // namespace
}  // namespace engine
