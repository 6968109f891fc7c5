#pragma once

#include "engine/render/batches.h"
#include "engine/render/sky.h"

namespace engine {

/// A sky as meshes on the unit sphere. The gradient is in the vertices, so that a pixel of it costs
/// next to nothing. It ends at the horizon, below which the picture is to be cleared to that
/// colour.
class Backdrop {
public:
    explicit Backdrop(SkyPtr sky);

    const SkyPtr& sky() const { return sky_; }
    /// From back to front, with the clouds as far as they have drifted in `time` seconds.
    std::vector<Batch> batches(float time) const;

private:
    struct Layer {
        Mesh mesh;
        Material material{.unlit = true, .blend = Blend::Alpha, .doubleSided = true, .fog = false};
    };

    void buildDome();
    void buildStars();
    void buildDisc();
    void buildClouds();

    SkyPtr sky_;
    Layer dome_;
    Layer stars_;
    Layer disc_;
    Layer clouds_;
};

}  // namespace engine
