#pragma once

#include <memory>

#include "engine/base/schema.h"

namespace engine {

/// A place in the sky: [degrees from +z towards +x, degrees above the horizon].
Vec3 skyDirection(const Vec2& angles);

/// The backdrop of a scene together with its light and fog.
struct Sky {
    /// The sun or moon as it is seen, which need not be where the light comes from.
    struct Disc {
        Vec2 at{40, 20};
        float size = 0;  // degrees across; 0 shows none
        Color color{1, 0.98f, 0.9f};
        Color glow{1, 0.9f, 0.7f, 0.5f};  // spreads around it as strongly as its alpha
        bool moon = false;

        void describe(Schema& schema);
    };
    struct Clouds {
        int count = 0;
        Color color;
        Color shade{0.7f, 0.78f, 0.9f};  // of their undersides
        float size = 24;                 // degrees across
        Vec2 height{4, 26};              // degrees above the horizon, lowest and highest
        float drift = 0.15f;             // degrees a second

        void describe(Schema& schema);
    };

    std::string name;
    Color zenith{0.16f, 0.42f, 0.85f};
    std::optional<Color> middle;         // about 14 degrees up
    Color horizon{0.76f, 0.88f, 0.97f};  // also the colour of the fog and of all below the horizon
    Disc disc;
    Clouds clouds;
    int stars = 0;

    Vec2 sunFrom{-58, 52};  // see skyDirection
    Color sunColor{1, 0.94f, 0.82f};
    float sunStrength = 1;
    /// The share of the sun's light that also comes level from -z, the cameras' side, and throws no
    /// shadow. With it the sun can stand beyond the track, where its shadows fall into view.
    float fill = 0.55f;
    Color skyLight{0.6f, 0.68f, 0.82f};      // falls on what faces up, in sun or shade
    Color groundLight{0.48f, 0.44f, 0.42f};  // and on what faces down
    float shadowRange = 16;                  // metres about a point ahead of the camera; 0 for none
    Vec2 fog{40, 450};                       // metres at which it begins and hides everything

    /// The gradient alone, at a height above the horizon in degrees.
    Color colorAt(float elevation) const;
    void describe(Schema& schema);
};

using SkyPtr = std::shared_ptr<Sky>;

/// A name in assets/skies/*.yaml, or a map of fields that may start from `base: NAME`.
void read(const Node& node, SkyPtr& sky);

}  // namespace engine
