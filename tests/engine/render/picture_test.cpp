#include "engine/render/canvas.h"
#include "engine/render/environment.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Comes first among the bases, so that the context outlives every mesh and texture.
struct WithWindow {
    Window window{{.width = 320, .height = 180, .offscreen = true}};
};

class Pictures : public WithWindow, public RenderTest {
protected:
    static MaterialPtr glowing(const Color& color) {
        return std::make_shared<Material>(Material{.color = color, .unlit = true});
    }

    /// The colour that the picture has where the camera shows a point.
    Vec3 colorAt(const Image& image, const Vec3& point) const {
        const glm::ivec2 pixel = camera_.worldToScreen(point);
        const size_t index = size_t(image.height - 1 - pixel.y) * image.width + pixel.x;
        const uint8_t* channels = &image.pixels.at(index * 4);
        return Vec3(channels[0], channels[1], channels[2]) / 255.0f;
    }
};

class Picture : public Pictures, public testing::WithParamInterface<Antialias> {};

TEST_P(Picture, ShowsDepthBlendingShadowFogAndSky) {
    setSky(std::make_shared<Sky>(Sky{.zenith = {0, 0, 1},
                                     .horizon = {0, 0, 1},
                                     .sunFrom = {180, 45},
                                     .fill = 0,
                                     .fog = {20, 50}}));
    addSquare({-6, 0, 0}, 2, glowing({1, 0, 0}));
    addSquare({-7, 0, 1}, 4, glowing({0, 1, 0}));
    addSquare({-6, 3.5f, 0}, 1, glowing({1, 0, 0, 0.5f}));
    addSquare({-12, 25, 60}, 9, glowing({1, 0, 0}));
    addSquare({4, 0, 2}, 8).mesh->normals.assign(4, -kForward);
    const auto sheet = std::make_shared<Material>(Material{.doubleSided = true});
    addSquare({4, 2, 0}, 2, sheet);  // its shadow falls 2 m lower on the wall behind it

    Renderer renderer({GetParam()});
    renderer.draw(Canvas(), window.viewport());
    const Image image = renderer.picture();
    EXPECT_TRUE(isNear(colorAt(image, {-6, 0, 0}), {1, 0, 0}));
    EXPECT_TRUE(isNear(colorAt(image, {-8.5f, 0, 1}), {0, 1, 0}));
    EXPECT_TRUE(isNear(colorAt(image, {-6, 3.5f, 0}), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(isNear(colorAt(image, {-12, 25, 60}), {0, 0, 1}));
    EXPECT_LT(colorAt(image, {4, 0, 2}).r, colorAt(image, {4, -3, 2}).r - 0.1f);

    camera_.setEnabled(false);
    renderer.draw(Canvas(), window.viewport());
    EXPECT_TRUE(isNear(colorAt(renderer.picture(), {-6, 0, 0}), {0.07f, 0.1f, 0.17f}));
}

/// A pool of still things hands its vertices over to the driver and lets go of its own copy; the
/// driver keeps them as the pool grows, so what came into view first is drawn where it stands
/// when it comes back.
TEST_F(Pictures, OfStillThingsShowThemWhereTheyStandAsThePoolGrows) {
    const MaterialPtr red = glowing({1, 0, 0});
    for (int n = 0; n < 12; ++n)
        addSquare({3.0f * float(n), 0, 0}, 1, red).object().setStatic(true);
    Renderer renderer;
    for (const float cameraX : {0.0f, 24.0f, 0.0f}) {
        camera_.object().setPosition({cameraX, 0, -10});
        renderer.draw(Canvas(), window.viewport());
        const Image image = renderer.picture();
        for (float x = std::max(cameraX - 9, 0.0f); x <= cameraX + 9; x += 3) {
            EXPECT_TRUE(isNear(colorAt(image, {x, 0, 0}), {1, 0, 0})) << x << " from " << cameraX;
            EXPECT_GT(colorAt(image, {x + 1.5f, 0, 0}).g, 0.5f) << "sky at " << x + 1.5f;
        }
    }
}

// The parts of a mesh share one buffer of indices on the driver's side; each is drawn from its own
// share of it.
TEST_F(Pictures, ShowEachPartOfAMeshInItsOwnMaterialWhereItStands) {
    const auto mesh = std::make_shared<Mesh>();
    for (const float x : {-2.0f, 1.0f}) {
        mesh->addQuad({Vec3(x, 1, 0), Vec3(x + 1, 1, 0), Vec3(x + 1, 0, 0), Vec3(x, 0, 0)}, kWhite);
    }
    std::vector<uint32_t> second(mesh->submeshes[0].indices.begin() + 6,
                                 mesh->submeshes[0].indices.end());
    mesh->submeshes[0].indices.resize(6);
    mesh->submeshes.push_back({std::move(second), "second"});
    auto& parts = world_.create("parts").add<MeshRenderer>();
    parts.mesh = mesh;
    parts.materials = {glowing({1, 0, 0}), glowing({0, 1, 0})};

    Renderer renderer;
    renderer.draw(Canvas(), window.viewport());
    const Image image = renderer.picture();
    EXPECT_TRUE(isNear(colorAt(image, {-1.5f, 0.5f, 0}), {1, 0, 0}));
    EXPECT_TRUE(isNear(colorAt(image, {1.5f, 0.5f, 0}), {0, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Edges, Picture,
                         testing::Values(Antialias::Auto, Antialias::On, Antialias::Off));

}  // namespace
}  // namespace engine
