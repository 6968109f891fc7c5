#pragma once

#include "game/core/game.h"

namespace game {

/// The splash: shows the title, then goes on to the menu.
class Premenu : public Component {
public:
    /// Cleared while the update popup is up, which then opens the menu itself.
    static inline bool runWithOutStop = true;

    void Menu();

    void describe(Schema& schema) override;
    void onStart() override;
};

}  // namespace game
