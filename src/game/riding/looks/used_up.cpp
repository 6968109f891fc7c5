#include "engine/render/drawable.h"
#include "game/core/game.h"

namespace game {

/// Takes an explosive out of sight when the rear wheel sets it off.
class UsedUp : public Component {
public:
    void onTriggerEnter(const Contact& contact) override {
        if (contact.other.tag() != "Rearwheel") return;
        for (Drawable* part : object().findAllBelow<Drawable>()) part->setEnabled(false);
    }
};

ENGINE_COMPONENT(UsedUp);

}  // namespace game
