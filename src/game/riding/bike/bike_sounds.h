#pragma once

#include "engine/audio/sound_source.h"
#include "game/riding/bike/motorcycle_controller.h"

namespace game {

/// The engine, the tyres and the crash. The loops are never stopped, only turned down.
class BikeSounds : public Component {
public:
    Ref<Motorcycle_Controller> bike;
    Ref<SoundSource> idle;  // the engine at low revs
    Ref<SoundSource> high;  // and at three times as many
    Ref<SoundSource> skid;
    Sound crash;

    void describe(Schema& schema) override;
    void onLateFrame() override;

private:
    float wantedRevs() const;

    float revs_ = 0;  // 0 is idling, 1 flat out
    float loudness_ = 0;
    bool crashHeard_ = false;
};

/// A wheel or a fallen rider that comes down hard thuds and raises dust.
class Touchdown : public Component {
public:
    Sound thud;
    Ref<Particles> dust;

    void describe(Schema& schema) override;
    void onCollisionEnter(const Contact& contact) override;
};

}  // namespace game
