#pragma once

#include "engine/render/library.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"

namespace engine {

class Animated;
class Camera;
class Drawable;
class Environment;
class PointLight;

/// Knows what there is to draw and shares the loaded resources. It needs no OpenGL context.
class Graphics : public Service<Graphics> {
public:
    /// Moves clips and particles on by one tick.
    void advance();
    /// Frees the resources that nothing holds any more.
    void dropUnused();

    /// The running camera of highest depth, or null.
    const Camera* drawingCamera() const;
    /// A plain day when the scene has no Environment.
    const SkyPtr& sky() const;
    /// A different seed for each effect, the same from run to run.
    uint64_t nextSeed() { return ++seeds_; }

    // The running components, in the order in which they were switched on.
    std::vector<Drawable*> drawables;
    std::vector<Animated*> animated;
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<PointLight*> lights;

    ResourceCache<Texture> textures;
    ResourceCache<Model> models;
    ResourceCache<Mesh> meshes;
    Library<Material> materials{"materials"};
    Library<Sky> skies{"skies"};

private:
    SkyPtr plainSky_ = std::make_shared<Sky>();
    uint64_t seeds_ = 0;
};

inline Graphics& graphics() {
    return Graphics::current();
}

}  // namespace engine
