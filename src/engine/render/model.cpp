/*
 * Loads models and turns them into something to show, in one of two ways. loadMesh() bakes a whole
 * model or one branch of it into a single mesh, while buildModel() makes an object for each part,
 * with a MeshRenderer where the part has a mesh. Both walk the parts once from the front, so a
 * parent must stand before its children. Loaded models and baked meshes are shared through the
 * caches in Graphics.
 */
#include "engine/render/model.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// The meshes of one part and all below it as one; -1 takes the whole model.
MeshPtr flatten(const Model& model, int top) {
    auto flat = std::make_shared<Mesh>();
    // A part without a matrix lies outside the wanted branch. With parents -1, 0, 1, 0 and top 1,
    // parts 1 and 2 get one, and parts 0 and 3 do not.
    std::vector<std::optional<Mat4>> matrices(model.parts.size());
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const Model::Part& part = model.parts[i];
        if (int(i) == top) {
            // The top part's own position is left out, which puts the mesh about that part's
            // origin; its rotation and scale still count.
            matrices[i] = composeMatrix({}, part.rotation, part.scale);
        } else if (part.parent < 0 ? top < 0 : matrices[part.parent].has_value()) {
            const Mat4 above = part.parent < 0 ? Mat4(1) : *matrices[part.parent];
            matrices[i] = above * composeMatrix(part.position, part.rotation, part.scale);
        }
        if (!matrices[i] || !part.mesh) continue;
        for (const Submesh& submesh : part.mesh->submeshes) {
            // append() joins submeshes of the same material name, so the result has one for each
            // material however many parts there are.
            flat->append(*part.mesh, submesh, *matrices[i]);
        }
    }
    return flat;
}

}  // namespace

ModelPtr loadModel(std::string_view path) {
    return graphics().models.get(path, [&]() -> ModelPtr {
        const auto file = assets().file("models", path);
        return file ? std::make_shared<Model>(readModelFile(*file)) : nullptr;
    });
}

void read(const Node& node, ModelPtr& model) {
    model = loadModel(node.asText());
    if (!model) node.fail("no model '" + node.text + "'");
}

MeshPtr loadMesh(std::string_view path) {
    return graphics().meshes.get(path, [&]() -> MeshPtr {
        const size_t mark = path.find('#');
        // Without a '#' the mark is npos and substr takes the whole path. In "world/desert#cactus"
        // the mark is 12, which splits it into "world/desert" and "cactus".
        const ModelPtr model = loadModel(path.substr(0, mark));
        if (!model) return nullptr;
        int top = -1;
        if (mark != std::string_view::npos) {
            const auto part =
                std::ranges::find(model->parts, path.substr(mark + 1), &Model::Part::name);
            if (part == model->parts.end()) return nullptr;
            top = int(part - model->parts.begin());
        }
        MeshPtr mesh = flatten(*model, top);
        mesh->name = path;
        return mesh;
    });
}

void read(const Node& node, MeshPtr& mesh) {
    mesh = loadMesh(node.asText());
    if (!mesh) node.fail("no mesh '" + node.text + "'");
}

void buildModel(Object& root, const Model& model) {
    std::vector<Object*> objects;
    for (const Model::Part& part : model.parts) {
        // The parent's object is already in the list, as parents come first; parts without a
        // parent hang from `root`.
        Object& object = world().create(part.name, part.parent < 0 ? &root : objects[part.parent]);
        object.setLocalPosition(part.position);
        object.setLocalRotation(part.rotation);
        object.setLocalScale(part.scale);
        objects.push_back(&object);
    }
    // A second pass, because a bone may be a part that comes later than the mesh it moves, and its
    // object has to exist by then.
    for (size_t i = 0; i < objects.size(); ++i) {
        const Model::Part& part = model.parts[i];
        if (!part.mesh) continue;
        objects[i]->add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = part.mesh;
            // Bones keep their order, since the vertices and the bind poses refer to them by
            // number.
            for (const int bone : part.bones) renderer.bones.emplace_back(objects[bone]);
        });
    }
}

}  // namespace engine
