#include "game/track/spinners.h"

#include "game/track/piece.h"

// What turns by an amount per frame goes on turning during a pause.
namespace game {

ENGINE_COMPONENT(Rotate);

class gearrotate : public Component {
public:
    bool dirX = false;
    bool dirY = false;
    bool dirZ = false;
    float speed = 0;  // degrees per frame about each chosen axis of its own

    void describe(Schema& schema) override {
        schema.field("dirX", dirX);
        schema.field("dirY", dirY);
        schema.field("dirZ", dirZ);
        schema.field("speed", speed);
    }
    void onFrame() override {
        if (dirZ) object().rotate(kForward * speed);
        if (dirY) object().rotate(kUp * speed);
        if (dirX) object().rotate(kRight * speed);
    }
    void onCollisionExit(const Contact& contact) override {
        if (isPlayer(contact)) contact.other.setParent(nullptr);
    }
};
ENGINE_COMPONENT(gearrotate);

class objectRotation : public Component {
public:
    // Degrees per frame about its own axes.
    float X_axsis = 0;
    float Y_axsis = 0;
    float Z_axsis = 0;

    void describe(Schema& schema) override {
        schema.field("X_axsis", X_axsis);
        schema.field("Y_axsis", Y_axsis);
        schema.field("Z_axsis", Z_axsis);
    }
    void onFrame() override { object().rotate({X_axsis, Y_axsis, Z_axsis}); }
};
ENGINE_COMPONENT(objectRotation);

}  // namespace game
