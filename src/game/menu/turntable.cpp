#include <cmath>

#include "game/core/game.h"

namespace game {
namespace {

/// Turns its object about the upright, round and round or to and fro.
class Turntable : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("speed", speed_);
        schema.field("swing", swing_);
    }
    void onStart() override { rest_ = object().localAngles().y; }
    void onFrame() override {
        phase_ = std::fmod(phase_ + speed_ * frameTime(), 360.0f);
        const float turn = swing_ == 0 ? phase_ : swing_ * std::sin(glm::radians(phase_));
        object().setLocalAngles({0, rest_ + turn, 0});
    }

private:
    float speed_ = 30;  // degrees a second; 360 of them are one swing there and back
    float swing_ = 0;   // degrees to either side; 0 goes right round
    float rest_ = 0;
    float phase_ = 0;
};

}  // namespace

ENGINE_COMPONENT(Turntable);

}  // namespace game
