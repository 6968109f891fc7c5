#pragma once

#include "engine/render/material.h"
#include "engine/terrain/prop.h"

namespace engine {

/// One strip of a cross-section, which runs from the middle of the track outwards and down and is
/// mirrored. Material and colour carry on from the strip before unless they are given.
struct Strip {
    Vec2 at{};                   // where it ends: z, and height above the riding surface
    std::optional<float> front;  // its z on the camera's side, where that is less
    float drop = 0;              // takes that end this share of the way on down to the floor
    float spread = 0;            // and this far outwards for each metre it drops
    float rough = 0;             // metres by which that end wanders
    MaterialPtr material;
    std::optional<Color> color;
    std::optional<Color> fade;  // the colour at its end

    void describe(Schema& schema);
};

/// Braced pairs of legs under the track.
struct Frame {
    float every = 4;
    float storey = 3;
    float z = 2;
    float splay = 0;  // metres outwards for each metre down
    float width = 0.2f;
    std::optional<float> depth;  // makes a truss this deep, which does not reach the floor
    Color color;
    Color braceColor;

    void describe(Schema& schema);
};

/// Blocks piled on the floor as high as they fit under the track.
struct Stack : PropLooks {
    Vec2 size{1};             // a block's length and height
    std::vector<float> rows;  // z of each

    void describe(Schema& schema);
};

/// Props that follow the track; y counts from its surface.
struct TracksideRow : PropRow {
    bool tilt = false;   // leans with the slope
    bool level = false;  // stands only where the track is level
    Vec2 run{1, 0};      // so many copies, then so many left out

    void describe(Schema& schema);
};

/// How a stretch of track looks and what it stands on; a file in assets/terrain.
struct GroundStyle {
    std::vector<Strip> section;
    float shoulder = 2.3f;           // half the width of the collider
    std::optional<float> thickness;  // of the collider; without it, solid down to the floor
    float sink = 3;                  // how far below the floor its supports end
    float flare = 0;                 // its two ends lean outwards this far for each metre down
    std::optional<Color> lip;        // of a line across each end, which shows where the track stops
    std::optional<Frame> frame;
    std::optional<Stack> stack;
    std::vector<TracksideRow> props;

    void describe(Schema& schema);
};

/// The name of a style, or a map of its fields, which may start from another style by `like`.
void read(const Node& node, GroundStyle& style);

}  // namespace engine
