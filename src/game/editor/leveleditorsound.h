#pragma once

#include "engine/audio/sound_clip.h"
#include "game/core/game.h"

namespace game {

/// Plays the editor's sounds, one at a time. It sits on "Soundmanager".
class Leveleditorsound : public Component {
public:
    /// Places in `Sounds`.
    enum Number { kDelete = 1, kMove, kTurn, kCreate };

    std::vector<Sound> Sounds;

    void Checksound(int n);
    void Checksoundloop(int n);
    void Stopsound();

    void describe(Schema& schema) override;
};

inline Leveleditorsound& editorSound() {
    return named<Leveleditorsound>("Soundmanager");
}

}  // namespace game
