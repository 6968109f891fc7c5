#include "engine/render/mesh_renderer.h"
#include "game/core/game.h"

// Speeds are in widths or heights of the texture per second of game time.
namespace game {
namespace {

Vec2& ownOffset(const Object& object, int slot = 0) {
    return object.get<MeshRenderer>().material(size_t(slot)).textureOffset;
}

}  // namespace

/// Keeps count while its renderer is off, and shows the sum when it is on again.
class MaterialMover : public Component {
public:
    int materialIndex = 0;
    Vec2 uvAnimationRate{1, 0};
    std::string textureName{kMainTexture};

    void describe(Schema& schema) override {
        schema.field("materialIndex", materialIndex);
        schema.field("uvAnimationRate", uvAnimationRate);
        schema.field("textureName", textureName);
    }
    void onLateFrame() override {
        uvOffset += uvAnimationRate * frameTime();
        if (object().get<MeshRenderer>().enabled() && textureName == kMainTexture) {
            ownOffset(object(), materialIndex) = uvOffset;
        }
    }

private:
    static constexpr std::string_view kMainTexture = "_MainTex";  // materials have no other

    Vec2 uvOffset{};
};
ENGINE_COMPONENT(MaterialMover);

/// Scrolls the shared material, and so every object that uses it. With both axes, y wins.
class RotateTexture : public Component {
public:
    bool xAxis = false;
    bool yAxis = false;
    float scrollSpeed = 0;

    void describe(Schema& schema) override {
        schema.field("xAxis", xAxis);
        schema.field("yAxis", yAxis);
        schema.field("scrollSpeed", scrollSpeed);
    }
    void onStart() override { _mat = object().get<MeshRenderer>().sharedMaterials().at(0); }
    void onFrame() override {
        const float offset = gameTime() * scrollSpeed;
        if (_mat && (xAxis || yAxis))
            _mat->textureOffset = yAxis ? Vec2(0, offset) : Vec2(offset, 0);
    }

private:
    MaterialPtr _mat;
};
ENGINE_COMPONENT(RotateTexture);

class ShaderMovement : public Component {
public:
    float scrollSpeed = 0.5f;
    bool Xaxis = false;
    bool Yaxis = false;  // wins over Xaxis

    void describe(Schema& schema) override {
        schema.field("scrollSpeed", scrollSpeed);
        schema.field("Xaxis", Xaxis);
        schema.field("Yaxis", Yaxis);
    }
    void onFrame() override {
        const float offset = gameTime() * scrollSpeed;
        if (Xaxis || Yaxis) ownOffset(object()) = Yaxis ? Vec2(0, offset) : Vec2(offset, 0);
    }
};
ENGINE_COMPONENT(ShaderMovement);

class Forscrolling : public Component {
public:
    float speed = 0;

    void describe(Schema& schema) override { schema.field("speed", speed); }
    void onFrame() override { ownOffset(object()) = {gameTime() * speed, 0}; }
};
ENGINE_COMPONENT(Forscrolling);

/// Runs one material along one axis, and gives it the first material's offset on the other.
class ArrowPanelAnimation : public Component {
public:
    float AnimationSpeed = 1;
    bool front = false;     // along y; otherwise along x
    bool backward = false;  // reverses y
    bool ToLeft = false;    // reverses x
    int indexValue = 0;

    void describe(Schema& schema) override {
        schema.field("AnimationSpeed", AnimationSpeed);
        schema.field("front", front);
        schema.field("backward", backward);
        schema.field("ToLeft", ToLeft);
        schema.field("indexValue", indexValue);
    }
    void onPhysicsStep() override {
        const bool reversed = front ? backward : ToLeft;
        Vec2 offset = ownOffset(object());
        (front ? offset.y : offset.x) = gameTime() * (reversed ? -AnimationSpeed : AnimationSpeed);
        ownOffset(object(), indexValue) = offset;
    }
};
ENGINE_COMPONENT(ArrowPanelAnimation);

}  // namespace game
