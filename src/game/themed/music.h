#pragma once

#include "engine/audio/sound_clip.h"
#include "game/core/game.h"

namespace game::themed {

/// Has the kept music source play a clip from its start. With no such source nothing happens.
void changeMusic(const Sound& clip);
/// Sets the listener's volume to StaticVariables::volume.
void applyVolume();
/// Switches all sound on or off until the program ends.
void setSoundOn(bool on);

/// The music source, on the object named and tagged "AudioSource". It outlives scenes, and the
/// oldest one does away with any other.
class DontDestroySoundSource : public Component {
public:
    void ChangeSound(const Sound& _audio);

    void describe(Schema& schema) override;
    void onStart() override;
};

/// The music that a scene wants. If that is playing already it plays on.
class SceneMusic : public Component {
public:
    Sound clip;

    void describe(Schema& schema) override { schema.field("clip", clip); }
    void onStart() override;
};

}  // namespace game::themed
