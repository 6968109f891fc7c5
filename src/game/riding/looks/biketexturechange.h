#pragma once

#include "game/core/menu_state.h"

namespace game {

/// Dresses a bike part, known by the name of its material, in the equipped bike's livery, and in
/// the previewed one when a menu asks.
class biketexturechange : public Component, public biketexturechangeState {
public:
    void changebiketexture() { dress(MenuState::bikenumber); }
    /// Carries out the menu's request and takes it back.
    void False();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

private:
    void dress(int bike);
};

}  // namespace game
