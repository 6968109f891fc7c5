#include "drive/ride_hints.h"

#include <filesystem>

#include "engine/base/text.h"

namespace drive {

using namespace engine;

void read(const Node& node, Flip& flip) {
    readChoice(node, flip, {{"back", Flip::Back}, {"front", Flip::Front}});
}

void Stretch::describe(Schema& schema) {
    schema.field("from", from);
    schema.field("to", to);
    schema.field("speed", speed);
    schema.field("flip", flip);
    schema.field("hold", hold);
}

void Watch::describe(Schema& schema) {
    schema.field("watch", watch);
    schema.field("x", x);
    schema.field("y", y);
    schema.field("z", z);
    schema.field("angle", angle);
    schema.field("moving", moving);
}

void Stop::describe(Schema& schema) {
    schema.field("at", at);
    schema.field("seconds", seconds);
    Watch::describe(schema);
    schema.field("also", also);
}

Stretch RideHints::at(float x) const {
    Stretch all;
    for (const Stretch& stretch : stretches) {
        if (x < stretch.from || x > stretch.to) continue;
        if (stretch.speed) all.speed = stretch.speed;
        if (stretch.flip != Flip::None) all.flip = stretch.flip;
        if (stretch.hold) all.hold = stretch.hold;
    }
    return all;
}

void RideHints::describe(Schema& schema) {
    schema.field("stretches", stretches);
    schema.field("stops", stops);
}

RideHints findRideHints(const std::vector<std::string>& assetFolders, const std::string& scene) {
    for (size_t i = assetFolders.size(); i-- > 0;) {
        const char* rides = i == 0 ? "/../tests/rides/" : "/../rides/";
        const std::string file = assetFolders[i] + rides + lowerCase(scene) + ".yaml";
        if (std::filesystem::exists(file)) return readAs<RideHints>(readYamlFile(file));
    }
    return {};
}

}  // namespace drive
