#pragma once

#include "engine/input/input.h"
#include "engine/world/component.h"

namespace engine {

/// Binds keys to an on-screen control, since one mouse cannot hold two. A held key is a further
/// touch in the middle of the object's ScreenPicture, while that is enabled and on the screen.
class KeyTouch : public Component, private TouchSource {
public:
    std::vector<Key> keys;

    void describe(Schema& schema) override { schema.field("keys", keys); }
    void onEnable() override { input().addTouchSource(*this); }
    void onDisable() override { input().removeTouchSource(*this); }

private:
    std::optional<Vec2> touchPoint() const override;
};

}  // namespace engine
