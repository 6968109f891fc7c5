/*
 * Gives render tests a small world whose time and drawing they drive by hand. Squares added to the
 * world are gathered by collect into one shared draw list, while advance moves the graphics on and
 * then carries out pending destructions. Nothing happens between these calls.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/card.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

namespace engine {

/// The game's assets and a camera 10 m before the origin, with no OpenGL context.
class RenderTest : public testing::Test {
protected:
    RenderTest() { camera_.object().setPosition({0, 0, -10}); }

    /// A square that faces the camera, centred on `position`.
    MeshRenderer& addSquare(const Vec3& position, float size, MaterialPtr material = nullptr) {
        Object& object = world_.create("square");
        // The unit square has its corner at the origin, so half the size is taken off to centre
        // it.
        object.setPosition(position - Vec3(size, size, 0) / 2.0f);
        object.setLocalScale(Vec3(size));
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = square_;
        if (material) renderer.materials = {std::move(material)};
        return renderer;
    }

    const std::vector<DrawItem>& collect() {
        // The list is started afresh for the camera's present view, so a reference returned
        // earlier shows the new items after the next call.
        list_.begin(camera_.view());
        for (Drawable* drawable : graphics_.drawables) drawable->collect(list_);
        return list_.items();
    }

    void advance(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            graphics_.advance();
            // Run within each tick, so that what one tick destroys is gone before the next.
            world_.runDestructions();
        }
    }

    Assets assets_{{"assets"}};
    Screen screen_{320, 180};
    Graphics graphics_;
    World world_;
    // Members are built in the order written, so world_ must stand above the camera made from it.
    Camera& camera_ = world_.create("camera").add<Camera>();
    MeshPtr square_ = std::make_shared<Mesh>(unitSquare());
    DrawList list_;
};

inline testing::AssertionResult isNear(const Vec3& a, const Vec3& b, float tolerance = 0.01f) {
    if (glm::distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << a.x << ", " << a.y << ", " << a.z;
}

}  // namespace engine
