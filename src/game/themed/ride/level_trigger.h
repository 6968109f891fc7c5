#pragma once

#include "game/core/ride_state.h"
#include "game/themed/ride/game_manager.h"

namespace game::themed {

/// A trigger of a Pellwyn Ride level that acts once in an attempt.
class LevelTrigger : public Component {
public:
    void onTriggerEnter(const Contact& contact) final {
        if (!accepts(contact.other)) return;
        spend();
        fire();
    }

protected:
    static GameManager& manager() { return *GameManager::_manager; }
    static bool riderLives() { return !riderHasCrashed(); }

    virtual bool accepts(const Object& /*entering*/) const { return true; }
    virtual void fire() = 0;
    void spend() { object().get<Collider>().setEnabled(false); }
};

}  // namespace game::themed
