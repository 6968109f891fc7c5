#pragma once

#include "engine/render/drawable.h"
#include "engine/world/tinted.h"

namespace engine {

/// An unlit picture in the world, in its object's xy plane and readable from -z.
class Sprite : public Drawable, public Tinted {
public:
    TexturePtr texture;
    Color color;
    Vec2 size{};       // metres; zero is a metre for each 100 pixels
    Vec2 pivot{0.5f};  // the point of it that lies on the object, from the bottom left
    Blend blend = Blend::Alpha;
    bool faceCamera = false;
    bool fog = true;
    int order = 0;  // a higher one is drawn over a lower

    Color tint() const override { return color; }
    void setTint(const Color& tint) override { color = tint; }

    void describe(Schema& schema) override;
    void collect(DrawList& list) override;

private:
    Mesh mesh_;
    Material material_;
};

}  // namespace engine
