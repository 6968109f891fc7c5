#include "engine/render/gl/world_pass.h"

#include "engine/render/color_math.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/gl/textures.h"
#include "engine/render/graphics.h"
#include "engine/world/world.h"

namespace engine::gl {
namespace {

constexpr size_t kMostLamps = 4;

void addNearestLamps(Lighting& lighting) {
    std::vector<PointLight*> lamps = graphics().lights;
    std::ranges::stable_sort(lamps, {}, [&](const PointLight* lamp) {
        return glm::distance(lamp->object().position(), lighting.view.position) - lamp->range;
    });
    lamps.resize(std::min(lamps.size(), kMostLamps));
    for (const PointLight* lamp : lamps) {
        lighting.lampPlaces.emplace_back(lamp->object().position(), lamp->range);
        lighting.lampLights.emplace_back(toLight(lamp->color) * lamp->strength, 0);
    }
}

}  // namespace

const std::vector<DrawItem>& WorldPass::collect(const View& view) {
    list_.begin(view);
    for (Drawable* each : graphics().drawables) world().guard(*each, [&] { each->collect(list_); });
    const std::vector<DrawItem>& items = chunks_.merge(list_.items());

    // Also what is out of view, so that no picture in the middle of a ride waits for a file.
    std::vector<const Texture*> textures;
    textures.reserve(items.size());
    for (const DrawItem& item : items) textures.push_back(item.material->texture.get());
    uploadTextures(std::move(textures));
    return items;
}

RenderStats WorldPass::draw(const View& view, GLuint framebuffer, const Viewport& viewport) {
    const SkyPtr& sky = graphics().sky();
    if (!backdrop_ || backdrop_->sky() != sky) backdrop_.emplace(sky);
    const std::vector<DrawItem>& items = collect(view);
    drawer_.stats = {};

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const bool hasShadows = shadows_.draw(items, view, *sky, drawer_);
    const Frustum shadowBox(shadows_.toClip());
    const ViewBatches batches = batchForView(items, view, hasShadows ? &shadowBox : nullptr);

    Lighting lighting{view, sky.get(), hasShadows ? &shadows_ : nullptr};
    addNearestLamps(lighting);
    surfaces_.begin(std::move(lighting));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawAll(batches.solid);
    drawAll(backdrop_->batches(gameTime()), true);
    drawAll(batches.seeThrough);

    glDepthMask(GL_TRUE);
    for (const GLenum switchedOn : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(switchedOn);
    glBindVertexArray(0);
    return drawer_.stats;
}

void WorldPass::drawAll(const std::vector<Batch>& batches, bool asSky) {
    for (const Batch& batch : batches) {
        surfaces_.prepare(batch, asSky);
        drawer_.draw(batch);
    }
}

}  // namespace engine::gl
