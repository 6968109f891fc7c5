#pragma once

#include "game/core/menu_state.h"

namespace game {

/// Dresses the rider; it sits on his helmet. Change... shows what is equipped, and View... what is
/// being previewed.
class Helmetchange : public Component {
public:
    Ref<Object> Jersey;
    Ref<Object> Paint;  // the trousers

    void Changehelmettexture() { wearHelmet(MenuState::counthelmet); }
    void Changejersytexture() { wearJacket(MenuState::countjersey); }
    void Changepainttexture() { wearTrousers(MenuState::countpaint); }
    void Changepacktexture() { wearPack(MenuState::countpack); }
    void Viewhelmettexture() { wearHelmet(MenuState::helmetcount); }
    void Viewjersytexture() { wearJacket(MenuState::jerseycount); }
    void Viewpainttexture() { wearTrousers(MenuState::paintcount); }
    void Viewpacktexture() { wearPack(MenuState::packcount); }

    void describe(Schema& schema) override;
    void onStart() override;

private:
    void wearHelmet(int item);
    void wearJacket(int item);
    void wearTrousers(int item);
    void wearPack(int item);
};

}  // namespace game
