/*
 * Keeps the running environments and point lights on lists in graphics(), in the order they were
 * enabled. Disabling one removes it, so the environment enabled before it holds again.
 */
#include "engine/render/environment.h"

#include "engine/render/graphics.h"
#include "engine/world/world.h"

namespace engine {

ENGINE_COMPONENT(Environment);
ENGINE_COMPONENT(PointLight);

void Environment::describe(Schema& schema) {
    schema.field("sky", sky);
}

void Environment::onEnable() {
    graphics().environments.push_back(this);
}

void Environment::onDisable() {
    std::erase(graphics().environments, this);
}

void setSky(SkyPtr sky) {
    // The new component must have put itself on the list through onEnable by the time back() is
    // read.
    if (graphics().environments.empty()) world().create("Environment").add<Environment>();
    graphics().environments.back()->sky = std::move(sky);
}

void PointLight::describe(Schema& schema) {
    schema.field("color", color);
    schema.field("strength", strength);
    schema.field("range", range);
}

void PointLight::onEnable() {
    graphics().lights.push_back(this);
}

void PointLight::onDisable() {
    std::erase(graphics().lights, this);
}

}  // namespace engine
