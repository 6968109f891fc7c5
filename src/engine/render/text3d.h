#pragma once

#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/world/tinted.h"

namespace engine {

/// Unlit lettering in the world, in its object's xy plane and readable from -z.
class Text3D : public Drawable, public Tinted {
public:
    std::string text;
    FontPtr font;    // none is the default one
    float size = 1;  // metres to the em
    Color color;
    Vec2 pivot{0.5f};  // the point of the text that lies on the object, from the bottom left
    int order = 1;     // as a Sprite's

    Color tint() const override { return color; }
    void setTint(const Color& tint) override { color = tint; }

    void describe(Schema& schema) override;
    void collect(DrawList& list) override;

private:
    std::string shown_;
    Mesh mesh_;
    Material material_{.unlit = true, .blend = Blend::Alpha};
};

}  // namespace engine
