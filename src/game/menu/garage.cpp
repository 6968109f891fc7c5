#include "game/menu/garage.h"

#include "engine/audio/audio.h"
#include "engine/content/templates.h"
#include "engine/gui/screen_picture.h"
#include "game/core/menu_state.h"

namespace game::garage {
namespace {

struct Clothing {
    std::string_view kind;
    const char* view;
    const char* change;
};
constexpr std::array<Clothing, 4> kClothing{{
    {"Helmet", "Viewhelmettexture", "Changehelmettexture"},
    {"Jersey", "Viewjersytexture", "Changejersytexture"},
    {"Pack", "Viewpacktexture", "Changepacktexture"},
    {"Trouser", "Viewpainttexture", "Changepainttexture"},
}};

void dressRider(const ItemKind& kind, const char* Clothing::*step) {
    for (const Clothing& clothing : kClothing) {
        if (clothing.kind == kind.name) named("Helmetobj").send(clothing.*step);
    }
}

void swapBike() {
    biketexturechangeState::isbikeclicked = true;
    instantiate("HelixHealing", Placement::at(named("Bikeparticlepos"))).destroy(2);
    audio().playAtPoint(loadSound("ui/whoosh"), {});
    Object& bike = named("BikeBody");
    moveTo(bike, {.y = -1.16f, .time = 0.5f, .ease = Ease::easeInExpo});
    moveTo(bike, {.y = 0.0636f, .time = 0.5f, .delay = 0.75f, .ease = Ease::easeOutElastic});
}

}  // namespace

void showPreviewed(const ItemKind& kind) {
    dressRider(kind, &Clothing::view);
    if (kind.name == "Bike") {
        named<ScreenPicture>("Bikedetails").texture =
            loadTexture("Bikes/Bike" + std::to_string(kind.previewed) + "details");
    }
    if (kind.name == "Bike" || kind.name == "Pack") swapBike();
}

void showEquipped(const ItemKind& kind) {
    dressRider(kind, &Clothing::change);
    if (kind.name == "Bike") biketexturechangeState::isbikeclicked = true;
}

}  // namespace game::garage
