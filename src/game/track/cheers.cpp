#include "game/core/ride_state.h"
#include "game/track/piece.h"

namespace game {

/// Switches its effect objects on, once, for a bike that rides through its trigger. One that passes
/// it in mid-air is cheered only once it has ridden on its rear wheel for a moment since, the rider
/// still on: one that falls as it lands goes uncheered.
class Salute : public Component {
public:
    std::vector<Ref<Object>> fountains;
    float ridden =
        0.3f;  // seconds on the ground past the trigger: a bad landing throws him by then

    void describe(Schema& schema) override {
        schema.field("fountains", fountains);
        schema.field("ridden", ridden);
    }
    void onTriggerEnter(const Contact& contact) override {
        if (!isBike(contact) || Motorcycle_ControllerState::struck) return;
        if (Motorcycle_ControllerState::onGround) {
            cheer();
        } else {
            waiting_ = true;
        }
    }
    void onFrame() override {
        if (!waiting_) return;
        if (Motorcycle_ControllerState::struck) {
            waiting_ = false;
            return;
        }
        onGroundFor_ = Motorcycle_ControllerState::onGround ? onGroundFor_ + frameTime() : 0;
        if (onGroundFor_ >= ridden) cheer();
    }

private:
    void cheer() {
        for (const Ref<Object>& fountain : fountains) fountain->setActive(true);
        spendTrigger(object());
        waiting_ = false;
    }

    bool waiting_ = false;
    float onGroundFor_ = 0;
};
ENGINE_COMPONENT(Salute);

}  // namespace game
