/*
 * Loads the game's real textures, models, materials and skies and checks what the loaders promise
 * about them. Lookups that find no texture or mesh give null, while faulty material descriptions
 * throw. The tests lean on the fixture's assets, so renaming a shipped asset or a node named here
 * breaks them.
 */
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

using Resources = RenderTest;

TEST_F(Resources, TextureKnowsItsNameAndSizeWithoutDecoding) {
    for (const char* path : {"Sky/Clouds", "world/asphalt"}) {  // a PNG and a JPEG
        const TexturePtr texture = loadTexture(path);
        const Image image = texture->pixels();
        EXPECT_EQ(texture->width(), image.width) << path;
        EXPECT_EQ(texture->height(), image.height) << path;
    }
    // Neither the path nor the name heeds case: the same picture was loaded above as Sky/Clouds.
    EXPECT_TRUE(loadTexture("sky/clouds")->isNamed("CLOUDS"));
    EXPECT_EQ(loadTexture("sky/nothing"), nullptr);
}

TEST_F(Resources, ModelsAreMirroredIntoGameSpaceWithTheirFrontsOutward) {
    Object& bike = world_.create("bike");
    buildModel(bike, *loadModel("bike/bike"));
    EXPECT_GT(bike.child("front wheel").position().x, 0);
    EXPECT_GT(bike.child("left grip").position().z, 0);

    const MeshPtr wheel = loadMesh("bike/bike#front wheel");
    // The vertices lie around the wheel's own origin, so that turning its object spins it in
    // place.
    EXPECT_TRUE(isNear(wheel->bounds().center(), {}, 0.05f));
    const std::vector<uint32_t>& indices = wheel->submeshes.at(0).indices;
    const auto corner = [&](size_t i) { return wheel->positions[indices[i]]; };
    float agreement = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // The cross product of two edges points out of the front that the winding order gives; it
        // should lie on the same side as the stored normal.
        const Vec3 front = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
        // Counts 3 for each agreeing triangle, since the sum is divided by the number of indices,
        // not of triangles.
        agreement += glm::dot(front, wheel->normals[indices[i]]) > 0 ? 3 : 0;
    }
    EXPECT_GT(agreement / float(indices.size()), 0.9f);
    EXPECT_EQ(loadMesh("bike/bike#sidecar"), nullptr);
}

TEST_F(Resources, SkinnedMeshRestsInItsBindPoseAndFollowsItsBones) {
    Object& rider = world_.create("rider");
    buildModel(rider, *loadModel("bike/rider"));
    auto& helmet = rider.child("Helmetobj").get<MeshRenderer>();
    const auto shownAt = [&] {
        // Each call starts the list again, so item 0 is always the helmet in its present pose.
        list_.begin(camera_.view());
        helmet.collect(list_);
        return list_.items().at(0).bounds.center();
    };
    const Vec3 rest = helmet.mesh->bounds().center();
    EXPECT_TRUE(isNear(shownAt(), rest));

    Object& hips = rider.child("Hips");
    // Only the bone moves, not the helmet's own object, so the shift in the bounds must come
    // through the skin.
    hips.setPosition(hips.position() + Vec3(1, 2, 3));
    EXPECT_TRUE(isNear(shownAt(), rest + Vec3(1, 2, 3)));
}

TEST_F(Resources, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer& changed = addSquare({}, 1);
    MeshRenderer& other = addSquare({}, 1);
    changed.material().color = kBlack;
    // A second call finds the copy already made; copying again would show in the name.
    EXPECT_EQ(changed.material().name, "matte (Instance)");
    EXPECT_EQ(changed.sharedMaterials()[0]->color, kBlack);
    // Both squares began with the same default material, so a write to the shared one would turn
    // this black too.
    EXPECT_EQ(other.sharedMaterials()[0]->color, kWhite);

    // Replacing the list drops the earlier copy, and the next call to material() copies the new
    // entry. With one entry in the list, index 1 is out of range.
    changed.materials = {loadMaterial("gloss")};
    EXPECT_EQ(changed.material().name, "gloss (Instance)");
    EXPECT_THROW(changed.material(1), Fault);
}

TEST_F(Resources, InlineMaterialStartsFromItsBaseAndMistakesFail) {
    const auto material = [](const char* text) {
        return readAs<MaterialPtr>(parseYaml(text, "test"));
    };
    const MaterialPtr black = material("{color: '#000000', base: metal}");
    // The base fills in what the text leaves out, and the colour goes to a new material: the named
    // one stays white.
    EXPECT_EQ(black->metal, loadMaterial("metal")->metal);
    EXPECT_EQ(loadMaterial("metal")->color, kWhite);
    // In turn: an unknown material, an unknown base, an unknown key and a texture that does not
    // exist.
    for (const char* text : {"velvet", "{base: velvet}", "{sheen: 1}", "{texture: nothing}"}) {
        EXPECT_THROW(material(text), FatalError) << text;
    }
}

TEST_F(Resources, EveryShippedModelAndSkyLoads) {
    for (const std::string& path : assets_.list("models")) {
        for (const Submesh& part : loadMesh(path)->submeshes) {
            EXPECT_NO_THROW(materialNamed(part.material)) << path;
        }
    }
    for (const std::string& path : assets_.list("skies")) {
        for (const Node& sky : assets_.data("skies", path)->asMap())
            EXPECT_TRUE(graphics_.skies.find(sky.key));
    }
}

}  // namespace
}  // namespace engine
