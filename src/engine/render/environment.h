#pragma once

#include "engine/render/sky.h"
#include "engine/world/behaviour.h"

namespace engine {

/// Gives the scene its sky, light and fog while it is running. Of several, the one that was
/// switched on last holds.
class Environment : public Component {
public:
    SkyPtr sky;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
};

/// Changes the sky of the Environment that holds, making one if the scene has none.
void setSky(SkyPtr sky);

/// Lights the vertices around its object, without shadows: large flat faces miss it. Only the four
/// nearest to the camera shine.
class PointLight : public Component {
public:
    Color color;
    float strength = 1;
    float range = 8;  // metres at which it has faded to nothing

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
