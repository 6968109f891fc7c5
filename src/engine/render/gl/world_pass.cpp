/*
 * Draws the world into a given framebuffer from the plan made for a view. The shadow map comes
 * first because the lighting refers to it, then the warm-up, the clear, and the batches from solid
 * to see-through. Shadow map, surfaces and drawer all change shared OpenGL state, so the order of
 * the steps in draw() matters.
 */
#include "engine/render/gl/world_pass.h"

#include "engine/render/color_math.h"
#include "engine/render/environment.h"
#include "engine/render/gl/textures.h"
#include "engine/render/graphics.h"

namespace engine::gl {
namespace {

// Ranks lamps by the distance to the edge of their reach: one 10 away with a range of 8 scores 2
// and beats one 5 away with a range of 1, which scores 4. The stable sort keeps equal lamps in
// order, and it works on a copy of the list. Places left over keep a range of 1 and no light, so
// the shader never divides by zero there.
void addNearestLamps(Lighting& lighting) {
    std::vector<PointLight*> lamps = graphics().lights;
    std::ranges::stable_sort(lamps, {}, [&](const PointLight* lamp) {
        return glm::distance(lamp->object().position(), lighting.view.position) - lamp->range;
    });
    for (size_t i = 0; i < std::min(lamps.size(), lighting.lampPlaces.size()); ++i) {
        lighting.lampPlaces[i] = {lamps[i]->object().position(), lamps[i]->range};
        lighting.lampLights[i] = {toLight(lamps[i]->color) * lamps[i]->strength, 0};
    }
}

}  // namespace

WorldPass::WorldPass() {
    speck_.addQuad({}, kWhite);
}

// For what is out of view too, so that no picture in the middle of a ride waits for a file or for
// the driver's compiler, which only a draw call sets to work.
void WorldPass::warmUp(const std::vector<DrawItem>& items, bool hasShadows) {
    // A set, so that a material shared by many items is handled once.
    std::set<const Material*> materials;
    for (const DrawItem& item : items) materials.insert(item.material);

    std::vector<const Texture*> textures;
    textures.reserve(materials.size());
    for (const Material* material : materials) textures.push_back(material->texture.get());
    uploadTextures(std::move(textures), Sampling::World);

    for (const Material* material : materials) {
        // Without shadows both turns are the same kind, and isFirstOfItsKind stops the second.
        for (const bool shadowed : {false, hasShadows && material->takesShadows()}) {
            const Batch batch{&speck_, 0, material, false, shadowed, {Mat4(1)}};
            if (surfaces_.isFirstOfItsKind(batch)) drawAll({batch});
        }
    }
}

RenderStats WorldPass::draw(const View& view, GLuint framebuffer, glm::ivec2 size) {
    const PicturePlan& plan = planner_.plan(view, shadows_.size());
    const bool hasShadows = plan.hasShadows();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (hasShadows) shadows_.draw(plan);

    const Sky& sky = *graphics().sky();
    Lighting lighting{view, &sky, hasShadows ? &shadows_ : nullptr};
    addNearestLamps(lighting);
    surfaces_.begin(lighting);
    // Drawing the shadow map has left its own framebuffer and viewport set.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // The warm-up really draws, so it comes before the clear that wipes its traces and before the
    // figures are reset.
    warmUp(*plan.items, hasShadows);
    drawer_.stats = {};
    // Three corners make a triangle, and the map took one draw call.
    if (hasShadows) drawer_.stats = {int(plan.shadowCorners->size() / 3), 1};
    // The warm-up may have left the mask off, and the depths would then not be cleared.
    glDepthMask(GL_TRUE);
    glClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawAll(plan.batches.coarse);
    // After the coarse batches, so that the depth test spares the sky's pixels behind them.
    drawAll(plan.sky, true);
    drawer_.handOver();
    drawAll(plan.batches.fine);
    // Last, since these blend with what is already there and write no depth.
    drawAll(plan.batches.seeThrough);

    // The passes that follow draw flat and expect these switched off, while the next picture's
    // depth clears need the mask on.
    glDepthMask(GL_TRUE);
    for (const GLenum switchedOn : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(switchedOn);
    glBindVertexArray(0);
    return drawer_.stats;
}

// Plans with the same shadow map size as draw(), but draws nothing.
RenderStats WorldPass::count(const View& view) {
    return planner_.plan(view, shadows_.size()).cost();
}

void WorldPass::drawAll(const std::vector<Batch>& batches, bool asSky) {
    for (const Batch& batch : batches) {
        // Sets the program, uniforms and blending that the draw call then uses.
        surfaces_.prepare(batch, asSky);
        drawer_.draw(batch);
    }
}

}  // namespace engine::gl
