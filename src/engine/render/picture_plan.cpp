#include "engine/render/picture_plan.h"

#include "engine/render/drawable.h"
#include "engine/render/graphics.h"
#include "engine/world/world.h"

namespace engine {
namespace {

void addCost(RenderStats& stats, const std::vector<Batch>& batches) {
    for (const Batch& batch : batches) {
        const size_t indices = batch.mesh->submeshes[batch.submesh].indices.size();
        stats.triangles += int(indices / 3 * batch.matrices.size());
        ++stats.drawCalls;
    }
}

}  // namespace

RenderStats PicturePlan::cost() const {
    RenderStats stats;
    if (hasShadows()) stats = {int(shadowCorners->size() / 3), 1};
    for (const auto* batches : {&batches.coarse, &sky, &batches.fine, &batches.seeThrough}) {
        addCost(stats, *batches);
    }
    return stats;
}

const PicturePlan& PicturePlanner::plan(const View& view, int shadowSize) {
    const SkyPtr& sky = graphics().sky();
    if (!backdrop_ || backdrop_->sky() != sky) backdrop_.emplace(sky);
    list_.begin(view);
    for (Drawable* each : graphics().drawables) world().guard(*each, [&] { each->collect(list_); });
    plan_.items = &chunks_.merge(list_.items());

    static const std::vector<Vec3> kNone;
    plan_.shadowCorners = &kNone;
    if (sky->shadowRange > 0) {
        plan_.toShadow = sunBox(view, *sky, shadowSize);
        plan_.shadowCorners = &casters_.sift(*plan_.items, plan_.toShadow, shadowSize);
    }
    const Frustum shadowBox(plan_.toShadow);
    plan_.batches = batchForView(*plan_.items, view, plan_.hasShadows() ? &shadowBox : nullptr);
    plan_.sky = backdrop_->batches(gameTime());
    return plan_;
}

}  // namespace engine
