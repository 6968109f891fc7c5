/*
 * Keeps the lists of what is running and shared, and picks from them the camera and the sky to
 * draw with.
 */
#include "engine/render/graphics.h"

#include "engine/render/animated.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"

namespace engine {

void Drawable::onEnable() {
    graphics().drawables.push_back(this);
}

void Drawable::onDisable() {
    std::erase(graphics().drawables, this);
}

void Graphics::advance() {
    if (frameTime() <= 0) return;
    for (Animated* each : animated) each->advance(frameTime());
}

void Graphics::dropUnused() {
    models.dropUnused();
    meshes.dropUnused();
    materials.dropUnused();
    textures.dropUnused();  // last, since materials hold textures
}

const Camera* Graphics::drawingCamera() const {
    const Camera* best = nullptr;
    for (const Camera* camera : cameras) {
        // At equal depth the camera switched on later wins: of depths 0, 1, 1 the third is taken.
        if (!best || camera->depth >= best->depth) best = camera;
    }
    return best;
}

const SkyPtr& Graphics::sky() const {
    // Only the last Environment counts: if it has no sky the plain one is used, even when an
    // earlier one has a sky.
    const bool hasSky = !environments.empty() && environments.back()->sky;
    return hasSky ? environments.back()->sky : plainSky_;
}

}  // namespace engine
