#pragma once

#include "engine/base/schema.h"
#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Cutout, Alpha, Add };
void read(const Node& node, Blend& blend);

/// How a surface looks: `color` times the texture times the vertex colours, under the sky's light.
struct Material {
    std::string name;
    Color color;  // an alpha below 1 makes even an opaque material see-through
    TexturePtr texture;
    Vec2 tiling{1};
    Vec2 textureOffset{};  // in widths and heights of the picture
    float shine = 0;       // 0 is matte, 1 is polished; above 0 costs more for each pixel
    float metal = 0;       // 1 mirrors the sky in its own colour
    Color emission = kBlack;
    bool unlit = false;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool fog = true;

    bool seeThrough() const { return blend == Blend::Alpha || blend == Blend::Add || color.a < 1; }
    bool takesShadows() const { return !unlit && !seeThrough(); }
    void describe(Schema& schema);
};

using MaterialPtr = std::shared_ptr<Material>;

/// The shared material of that name in assets/materials/*.yaml, or null.
MaterialPtr loadMaterial(std::string_view name);
/// The library's material for a submesh: "matte" for an empty name, a FatalError for an unknown
/// one.
MaterialPtr materialNamed(std::string_view name);
/// A name in the library, or a map of fields that may start from `base: NAME`.
void read(const Node& node, MaterialPtr& material);

}  // namespace engine
