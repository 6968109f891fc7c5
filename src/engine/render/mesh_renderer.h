#pragma once

#include "engine/render/drawable.h"
#include "engine/world/tinted.h"

namespace engine {

/// Shows a mesh at its object.
class MeshRenderer : public Drawable, public Tinted {
public:
    MeshPtr mesh;
    /// One for each submesh. Left empty, they are the ones that the mesh names.
    std::vector<MaterialPtr> materials;
    bool castShadow = true;
    float range = 0;  // metres from the camera beyond which it is not drawn; 0 for no limit
    std::vector<Ref<Object>> bones;  // of a skinned mesh, which follows them and not its own object

    /// The materials as they are drawn: changing one changes every renderer that shares it.
    const std::vector<MaterialPtr>& sharedMaterials();
    /// This renderer's own copy, made at the first call and named NAME + " (Instance)". An empty
    /// slot is a Fault.
    Material& material(size_t slot = 0);

    Color tint() const override;
    void setTint(const Color& color) override;

    void describe(Schema& schema) override;
    void collect(DrawList& list) override;

private:
    void followBones();

    std::vector<MaterialPtr> copies_;
    std::unique_ptr<Mesh> posed_;
};

}  // namespace engine
