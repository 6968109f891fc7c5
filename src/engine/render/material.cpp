/*
 * Reads materials from YAML and finds them by name in the shared library, where an unknown name
 * gives null, a FatalError or a failed node, depending on which function asks.
 */
#include "engine/render/material.h"

#include "engine/base/errors.h"
#include "engine/render/graphics.h"

namespace engine {

void read(const Node& node, Blend& blend) {
    readChoice(node, blend,
               {{"opaque", Blend::Opaque},
                {"cutout", Blend::Cutout},
                {"alpha", Blend::Alpha},
                {"add", Blend::Add}});
}

void Material::describe(Schema& schema) {
    schema.field("color", color);
    // For a library entry, Library::find puts the entry's key here after reading; a material
    // written in place as a map is not renamed.
    schema.field("name", name);
    schema.field("texture", texture);
    schema.field("tiling", tiling);
    schema.field("textureOffset", textureOffset);
    schema.field("shine", shine);
    schema.field("metal", metal);
    schema.field("emission", emission);
    schema.field("unlit", unlit);
    schema.field("blend", blend);
    schema.field("doubleSided", doubleSided);
    schema.field("fog", fog);
}

MaterialPtr loadMaterial(std::string_view name) {
    return graphics().materials.find(name);
}

MaterialPtr materialNamed(std::string_view name) {
    const std::string wanted(name.empty() ? "matte" : name);
    MaterialPtr material = loadMaterial(wanted);
    if (!material) throw FatalError("No material '" + wanted + "' in assets/materials");
    return material;
}

void read(const Node& node, MaterialPtr& material) {
    // A name gives the shared material itself, while a map makes a new one at each reading.
    material = graphics().materials.resolve(node);
}

}  // namespace engine
