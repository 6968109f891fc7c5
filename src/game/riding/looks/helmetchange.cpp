/*
 * Each garment's look is a texture whose path ends in the item's number, such as
 * "Helmets/Helmet3". The private methods choose the garment and the path, and wear puts the
 * texture on its material. A pack is one number used for all three garments.
 */
#include "game/riding/looks/helmetchange.h"

#include "engine/content/scenes.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

void wear(Object& garment, const std::string& path, int item) {
    garment.get<MeshRenderer>().material().texture = loadTexture(path + std::to_string(item));
}

}  // namespace

ENGINE_COMPONENT(Helmetchange);

void Helmetchange::describe(Schema& schema) {
    schema.field("Jersey", Jersey);
    schema.field("Paint", Paint);
}

void Helmetchange::onStart() {
    if (sceneName() == "Menu") return;
    // Pack 1 leaves the garments to their separate choices; another number overrides all three.
    if (MenuState::countpack != 1) return Changepacktexture();
    Changehelmettexture();
    Changejersytexture();
    Changepainttexture();
}

void Helmetchange::wearHelmet(int item) {
    wear(object(), "Helmets/Helmet", item);
}

void Helmetchange::wearJacket(int item) {
    wear(*Jersey, "Jersey/jersy", item);
}

void Helmetchange::wearTrousers(int item) {
    wear(*Paint, "Pants/pant", item);
}

void Helmetchange::wearPack(int item) {
    wearHelmet(item);
    wearJacket(item);
    wearTrousers(item);
}

}  // namespace game
