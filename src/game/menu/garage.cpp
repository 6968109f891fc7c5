/*
 * Updates the menu's rider and bike when an item is tried on or equipped. Clothing goes through a
 * table that pairs a kind's name with two Helmetchange methods, one to view and one to change,
 * while bikes raise a flag in biketexturechangeState instead.
 */
#include "game/menu/garage.h"

#include "engine/content/templates.h"
#include "engine/gui/screen_picture.h"
#include "game/core/buttons.h"
#include "game/riding/looks/helmetchange.h"

namespace game::garage {
namespace {

using Dressing = void (Helmetchange::*)();

struct Clothing {
    std::string_view kind;
    Dressing view;
    Dressing change;
};
constexpr std::array<Clothing, 4> kClothing{{
    {"Helmet", &Helmetchange::Viewhelmettexture, &Helmetchange::Changehelmettexture},
    {"Jersey", &Helmetchange::Viewjersytexture, &Helmetchange::Changejersytexture},
    {"Pack", &Helmetchange::Viewpacktexture, &Helmetchange::Changepacktexture},
    {"Trouser", &Helmetchange::Viewpainttexture, &Helmetchange::Changepainttexture},
}};

// The caller passes which column of the table to run. A kind without a row, such as "Bike", does
// nothing, and "Helmetobj" is then not even looked up.
void dressRider(const ItemKind& kind, Dressing Clothing::*step) {
    for (const Clothing& clothing : kClothing) {
        if (clothing.kind == kind.name) (named<Helmetchange>("Helmetobj").*(clothing.*step))();
    }
}

void swapBike() {
    biketexturechangeState::isbikeclicked = true;
    instantiate("HelixHealing", Placement::at(named("Bikeparticlepos"))).destroy(2);
    playUiSound("whoosh");
    Object& bike = named("BikeBody");
    moveTo(bike, {.y = -1.16f, .time = 0.5f, .ease = Ease::easeInExpo});
    // Both moves are issued together, so the delay keeps them apart: down from 0 to 0.5 seconds, a
    // rest of 0.25, then up from 0.75 to 1.25.
    moveTo(bike, {.y = 0.0636f, .time = 0.5f, .delay = 0.75f, .ease = Ease::easeOutElastic});
}

}  // namespace

void showPreviewed(const ItemKind& kind) {
    dressRider(kind, &Clothing::view);
    if (kind.name == "Bike") {
        // For bike 3 this loads "Bikes/Bike3details".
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
