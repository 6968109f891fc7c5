/*
 * Turns the material of a batch into OpenGL state: feature bits pick a shader variant, compiled on
 * first use, and uniforms carry the rest. begin() must open each picture, as it stores the
 * lighting and marks what the variants know of it as stale. After that, prepare() goes before the
 * drawing of each batch, and a variant receives the lighting just once, when it is first used in
 * the picture.
 */
#include "engine/render/gl/surfaces.h"

#include <glm/common.hpp>

#include "engine/render/color_math.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

// Unit 0 belongs to the material's picture, whose sampler is left at its default of 0.
constexpr int kShadowUnit = 1;
constexpr float kLeastShine = 0.2f;  // less would not be seen, and is drawn as matte
// The order fixes the bits, from TEXTURED as 1 to DITHERED as 16, and the conditions in featuresOf
// must keep to it.
constexpr std::array kFeatureNames{"TEXTURED", "SHINY", "SHADOWED", "CUTOUT", "DITHERED"};

/// One bit for each of kFeatureNames.
unsigned featuresOf(const Batch& batch, bool asSky) {
    const Material& material = *batch.material;
    // A matte batch with a texture and shadows gives 1 + 4 = 5. A sky that has a texture is not
    // dithered, and so takes the path with fog.
    const std::array<bool, kFeatureNames.size()> wanted{
        material.texture != nullptr,
        !material.unlit && (material.shine >= kLeastShine || material.metal > 0), batch.shadowed,
        material.blend == Blend::Cutout, asSky && !material.texture};
    unsigned features = 0;
    for (size_t i = 0; i < wanted.size(); ++i) features |= unsigned(wanted[i]) << i;
    return features;
}

// SOFT_SHADOWS needs no bit, since it is the same for all variants of a run.
std::string definesOf(unsigned features) {
    std::string defines = isSoftwareRenderer() ? "" : "#define SOFT_SHADOWS\n";
    for (size_t i = 0; i < kFeatureNames.size(); ++i) {
        if (features >> i & 1) defines.append("#define ").append(kFeatureNames[i]).append("\n");
    }
    return defines;
}

Vec3 rgb(const Color& color) {
    return toVec4(color);
}

}  // namespace

Surfaces::Variant::Variant(std::string_view defines)
    : program(kSurfaceVertexShader, kSurfaceFragmentShader, defines) {}

void Surfaces::begin(const Lighting& lighting) {
    lighting_ = lighting;
    // A program keeps its uniforms between pictures, so each one in use needs the new lighting.
    for (auto& [features, variant] : variants_) variant.knowsLighting = false;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, lighting_.shadows ? lighting_.shadows->texture() : 0);
    // Back to unit 0, or the next bindTexture would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    // The shader has multiplied colour by alpha already, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Blending is part of the key although it is no shader feature. The set lasts as long as this
// object, so a kind is new once and not once a picture.
bool Surfaces::isFirstOfItsKind(const Batch& batch) {
    return kinds_.emplace(featuresOf(batch, false), batch.material->seeThrough()).second;
}

Program& Surfaces::use(unsigned features) {
    auto found = variants_.find(features);
    // Built in place, as a Program can be neither copied nor moved. Map entries stay put, so the
    // reference returned outlives later additions.
    if (found == variants_.end())
        found = variants_.try_emplace(features, definesOf(features)).first;
    Variant& variant = found->second;
    variant.program.use();
    // Must follow use(), because uniforms go to the program in use.
    if (!std::exchange(variant.knowsLighting, true)) setLighting(variant.program);
    return variant.program;
}

void Surfaces::setLighting(Program& program) const {
    const Sky& sky = *lighting_.sky;
    program.set("toClip", lighting_.view.toClip());
    program.set("eye", lighting_.view.position);
    program.set("toSun", skyDirection(sky.sunFrom));
    program.set("sunLight", toLight(sky.sunColor) * sky.sunStrength);
    program.set("fillLight", toLight(sky.sunColor) * sky.sunStrength * sky.fill);
    program.set("skyLight", toLight(sky.skyLight));
    program.set("groundLight", toLight(sky.groundLight));
    program.set("glint", rgb(sky.sunColor) * sky.sunStrength);
    // Taken from the light rather than the backdrop, so that chrome gleams under a dark sky too.
    program.set("mirroredSky", rgb(sky.skyLight));
    program.set("mirroredHorizon",
                glm::max(rgb(sky.horizon), rgb(mix(sky.skyLight, kWhite, 0.5f))));
    program.set("mirroredGround", rgb(sky.groundLight) * 0.8f);
    program.set("lampPlaces", lighting_.lampPlaces);
    program.set("lampLights", lighting_.lampLights);

    if (!lighting_.shadows) return;
    const float step = 1 / float(lighting_.shadows->size());
    program.set("shadowMap", kShadowUnit);
    program.set("toShadow", lighting_.shadows->toClip());
    program.set("shadowStep", 1.3f * step);
    program.set("shadowTexel", 2 * sky.shadowRange * step);
}

void Surfaces::prepare(const Batch& batch, bool asSky) {
    const Material& material = *batch.material;
    const Sky& sky = *lighting_.sky;
    const bool added = material.blend == Blend::Add;
    // The floor keeps the division below finite when fog starts and ends at the same depth.
    const float fogDepth = std::max(sky.fog.y - sky.fog.x, 0.01f);

    Program& program = use(featuresOf(batch, asSky));
    program.set("tint", material.color);
    program.set("emission", rgb(material.emission));
    // Whole turns of a long scroll are dropped while the numbers are still exact.
    program.set("uvTransform", Vec4(material.tiling, glm::fract(material.textureOffset)));
    program.set("shine", material.shine);
    program.set("metal", material.metal);
    program.set("lit", int(!material.unlit));
    program.set("doubleSided", int(material.doubleSided));
    program.set("seeThrough", int(material.seeThrough()));
    program.set("inSky", int(asSky));
    program.set("hiding", added ? 0.0f : 1.0f);
    // For fog from 20 to 100 this is (1/80, -0.25), so a depth of 60 gives 0.5. Without fog the
    // line is zero, and so is the fog everywhere.
    program.set("fogLine", material.fog ? Vec2(1, -sky.fog.x) / fogDepth : Vec2());
    // Added light fades to black, since the surface behind it brings the fog's colour already.
    program.set("fogColor", rgb(added ? kBlack : sky.horizon));
    if (material.texture) bindTexture(*material.texture, Sampling::World);

    (material.seeThrough() ? glEnable : glDisable)(GL_BLEND);
    // Neither the sky nor see-through surfaces may hide what is drawn after them. The mask stays
    // as set, so it must be turned on again before a depth clear.
    glDepthMask(!material.seeThrough() && !asSky);
}

}  // namespace engine::gl
