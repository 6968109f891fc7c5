/*
 * Collects the enabled meshes into one batch per material, with their places relative to the root,
 * and hands each batch to Tolvane::Combine. The source renderers are switched off, not removed.
 * All parts are gathered before the first child is made, so a merged mesh is not taken as a
 * source.
 */
#include "game/riding/looks/combine_children.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/riding/looks/biketexturechange.h"
#include "game/riding/looks/tolvane.h"

namespace game {
namespace {

struct Batch {
    MaterialPtr material;
    std::vector<Tolvane::MeshInstance> instances;
};

/// Hides what it takes.
std::vector<Batch> takeParts(const Object& root) {
    std::vector<Batch> batches;
    // Takes out the root's own placement, which the merged mesh gets again when it is drawn on or
    // below the root.
    const Mat4 toRoot = glm::inverse(root.matrix());
    for (MeshRenderer* part : root.findAllBelow<MeshRenderer>()) {
        if (!part->enabled() || !part->mesh || part->mesh->submeshes.empty()) continue;
        const std::vector<MaterialPtr>& materials = part->sharedMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot]) continue;
            auto batch = std::ranges::find(batches, materials[slot], &Batch::material);
            if (batch == batches.end()) batch = batches.insert(batch, {materials[slot]});
            // A slot beyond the last submesh uses the last one again: with two submeshes, slot 2
            // takes submesh 1.
            batch->instances.push_back({part->mesh,
                                        std::min(slot, part->mesh->submeshes.size() - 1),
                                        toRoot * part->object().matrix()});
        }
        part->setEnabled(false);
    }
    return batches;
}

Object& addLiveryPart(Object& root) {
    Object& child = world().create("Combined mesh", &root);
    child.add<biketexturechange>();
    child.setTag("Changetex");
    return child;
}

}  // namespace

ENGINE_COMPONENT(CombineChildren);

void CombineChildren::describe(Schema& schema) {
    schema.field("generateTriangleStrips", generateTriangleStrips);
}

void CombineChildren::onStart() {
    const std::vector<Batch> batches = takeParts(object());
    for (const Batch& batch : batches) {
        Object& holder = batches.size() == 1 ? object() : addLiveryPart(object());
        MeshRenderer* renderer = holder.find<MeshRenderer>();
        if (!renderer) renderer = &holder.add<MeshRenderer>();
        renderer->mesh = Tolvane::Combine(batch.instances, generateTriangleStrips);
        renderer->materials = {batch.material};
        // With a single material the holder is the root itself, whose own renderer takeParts may
        // have switched off.
        renderer->setEnabled(true);
    }
}

}  // namespace game
