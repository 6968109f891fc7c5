#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Snow, dust or sparks that drift through the air around whichever camera draws. The motes fill a
/// box that repeats through all space, so there is nothing to simulate and no camera outruns them.
class Weather : public Drawable {
public:
    MaterialPtr material;
    int count = 200;  // in the box
    float size = 0.1f;
    Color color;
    Vec3 wind{0, -1, 0};   // m/s
    float flutter = 0.4f;  // metres

    void describe(Schema& schema) override;
    void collect(DrawList& list) override;

private:
    Mesh mesh_;
};

}  // namespace engine
