/*
 * Gathers what the Drawables want drawn for one view and sorts it into shadow corners, batches and
 * sky, without drawing. The plan points into list_, casters_ and joined_, so the next call to plan
 * overwrites what an earlier one gave out. Shadow casters are sifted before batching, because
 * batchForView gets the shadow box only if something casts.
 */
#include "engine/render/picture_plan.h"

#include "engine/render/drawable.h"
#include "engine/render/graphics.h"
#include "engine/world/world.h"

namespace engine {
namespace {

void addCost(RenderStats& stats, const std::vector<Batch>& batches) {
    for (const Batch& batch : batches) {
        const size_t indices = batch.mesh->submeshes[batch.submesh].indices.size();
        // Each matrix is one more copy of the submesh: 36 indices with 10 matrices count 120
        // triangles but one draw call.
        stats.triangles += int(indices / 3 * batch.matrices.size());
        ++stats.drawCalls;
    }
}

// Compares by value, since each effect owns its material. A joined batch is drawn with the first
// one's material, so a field that changes the look must be compared here.
bool looksAlike(const Material& a, const Material& b) {
    return a.color == b.color && a.texture == b.texture && a.tiling == b.tiling &&
           a.textureOffset == b.textureOffset && a.shine == b.shine && a.metal == b.metal &&
           a.emission == b.emission && a.unlit == b.unlit && a.blend == b.blend &&
           a.doubleSided == b.doubleSided && a.fog == b.fog;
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
    // Done before collecting, so nothing of the new picture is lost with the old scene's meshes.
    if (scene_ != world().sceneNumber()) forgetScene();
    list_.begin(view);
    for (Drawable* each : graphics().drawables) world().guard(*each, [&] { each->collect(list_); });
    plan_.items = &list_.items();

    // Gives shadowCorners something to point at when the sky has no shadows, as hasShadows
    // dereferences it.
    static const std::vector<Vec3> kNone;
    plan_.shadowCorners = &kNone;
    if (sky->shadowRange > 0) {
        plan_.toShadow = sunBox(view, *sky, shadowSize);
        plan_.shadowCorners = &casters_.sift(*plan_.items, plan_.toShadow, shadowSize);
    }
    const Frustum shadowBox(plan_.toShadow);
    plan_.batches = batchForView(*plan_.items, view, plan_.hasShadows() ? &shadowBox : nullptr);
    pools_.begin();
    pools_.join(plan_.batches.coarse);
    pools_.join(plan_.batches.fine);
    pools_.finish();
    joinAlike(plan_.batches.seeThrough);
    plan_.sky = backdrop_->batches(gameTime());
    return plan_;
}

void PicturePlanner::forgetScene() {
    scene_ = world().sceneNumber();
    pools_ = {};
    joined_.clear();
}

void PicturePlanner::joinAlike(std::vector<Batch>& batches) {
    size_t used = 0;
    std::vector<Batch> joined;
    for (size_t first = 0; first < batches.size();) {
        size_t end = first + 1;
        const Batch& lead = batches[first];
        // Only neighbours join, as blending depends on the order: A, A, B, A becomes three
        // batches.
        while (end < batches.size() && looksAlike(*lead.material, *batches[end].material)) {
            ++end;
        }
        if (end == first + 1) {
            joined.push_back(std::move(batches[first++]));
            continue;
        }
        // Meshes are reused from picture to picture. A deque does not move its elements as it
        // grows, so batches joined earlier keep valid pointers.
        if (used == joined_.size()) joined_.emplace_back();
        Mesh& mesh = joined_[used++];
        mesh.clear();
        for (; first < end; ++first) {
            const Batch& batch = batches[first];
            // In the order in which the copies would have been drawn, so the blend comes out the
            // same.
            for (const Mat4& matrix : batch.matrices) {
                mesh.append(*batch.mesh, {batch.mesh->submeshes[batch.submesh].indices, ""},
                            matrix);
            }
        }
        // The copies were moved into place as they were appended, so one identity matrix remains.
        joined.push_back({&mesh, 0, lead.material, false, false, {Mat4(1)}});
    }
    batches = std::move(joined);
}

}  // namespace engine
