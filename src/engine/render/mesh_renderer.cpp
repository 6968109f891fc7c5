/*
 * Puts a mesh with its materials on the draw list, either as it stands at its object or posed by
 * bones. An empty material list is filled from the names in the mesh when first needed. Changing a
 * material through material() or setTint() first swaps in a copy of this renderer's own, so that
 * others sharing it keep their look.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/errors.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

const std::vector<MaterialPtr>& MeshRenderer::sharedMaterials() {
    if (materials.empty() && mesh) {
        for (const Submesh& part : mesh->submeshes)
            materials.push_back(materialNamed(part.material));
    }
    return materials;
}

Material& MeshRenderer::material(size_t slot) {
    if (slot >= sharedMaterials().size() || !materials[slot]) {
        throw Fault("'" + object().name() + "' has no material " + std::to_string(slot));
    }
    copies_.resize(materials.size());
    // They differ at the first call and again after someone puts another material in the slot,
    // which then gets a fresh copy. Otherwise the copy made before is returned, and its name does
    // not grow a second " (Instance)".
    if (copies_[slot] != materials[slot]) {
        materials[slot] = copies_[slot] = std::make_shared<Material>(*materials[slot]);
        materials[slot]->name += " (Instance)";
    }
    return *materials[slot];
}

Color MeshRenderer::tint() const {
    // Reads without filling the list, since this method is const; the colour comes from the same
    // material that the mesh would name.
    if (!materials.empty()) return materials[0] ? materials[0]->color : kWhite;
    if (!mesh || mesh->submeshes.empty()) return kWhite;
    return materialNamed(mesh->submeshes[0].material)->color;
}

void MeshRenderer::setTint(const Color& color) {
    // The first material takes the colour; the others keep theirs and only fade along.
    for (size_t slot = 0; slot < sharedMaterials().size(); ++slot) {
        Color& own = material(slot).color;
        own = slot == 0 ? color : own.withAlpha(color.a);
    }
}

void MeshRenderer::describe(Schema& schema) {
    MaterialPtr forAll;
    schema.field("mesh", mesh);
    schema.field("materials", materials);
    schema.field("material", forAll);
    schema.field("castShadow", castShadow);
    schema.field("range", range);
    // The single `material` goes to all slots and replaces the list: a mesh of three submeshes
    // gets three pointers to one material. The mesh has to be read before this for its submeshes
    // to be counted.
    if (forAll) materials.assign(mesh ? mesh->submeshes.size() : 1, forAll);
}

void MeshRenderer::collect(DrawList& list) {
    if (!mesh) return;
    if (range > 0 && glm::distance(object().position(), list.view().position) > range) return;
    if (bones.empty() || mesh->skin.empty()) {
        list.add(*mesh, sharedMaterials(), object().matrix(),
                 {.castShadow = castShadow, .still = object().isStatic(), .coarsen = true});
        return;
    }
    followBones();
    // The posed vertices are already in the world's space, so the object's matrix must not be
    // applied again.
    list.add(*posed_, sharedMaterials(), Mat4(1), {.castShadow = castShadow});
}

// Posing on the processor once serves both the shadow and the picture.
void MeshRenderer::followBones() {
    if (!posed_ || posed_->positions.size() != mesh->positions.size()) {
        // The copy brings triangles, uv and colours along; below, only positions and normals are
        // written.
        posed_ = std::make_unique<Mesh>(*mesh);
    }
    std::vector<Mat4> poses;
    for (size_t i = 0; i < bones.size(); ++i) {
        // The bind pose takes a vertex into the bone's space and the bone's matrix from there into
        // the world. A missing bone leaves its vertices with the object.
        poses.push_back(bones[i] ? bones[i]->matrix() * mesh->bindPoses.at(i) : object().matrix());
    }

    for (size_t i = 0; i < mesh->skin.size(); ++i) {
        const BoneWeights& vertex = mesh->skin[i];
        Mat4 pose(0);
        for (int n = 0; n < 4; ++n) {
            // Weights of 0.75 and 0.25 blend three parts of one pose with one part of another.
            // Unused places have no weight and are skipped, so their bone numbers are not looked
            // up.
            if (vertex.weights[n] > 0) pose += poses.at(vertex.bones[n]) * vertex.weights[n];
        }
        posed_->positions[i] = transformPoint(pose, mesh->positions[i]);
        // The 0 as fourth component keeps the pose's shift out of a direction.
        posed_->normals[i] = pose * Vec4(mesh->normals[i], 0);
    }
    // The bounds and versions of the last pose no longer fit.
    posed_->markChanged();
}

}  // namespace engine
