#pragma once

#include "engine/render/drawable.h"
#include "engine/terrain/batch.h"

namespace engine {

/// Endless scenery is one tile this long, repeated along x around the camera.
inline constexpr float kSceneryPeriod = 480;

/// Rolling land, water or cloud without an end along x. It is only drawn; nothing touches it.
/// Its object may be moved, but not turned or scaled.
class Landscape : public Drawable {
public:
    /// The lie of the land at one depth. Written [z, height] or [z, height, relief].
    struct Contour {
        float z = 0;
        float height = 0;
        float relief = 0;  // how far hills rise above that height and hollows sink below it
    };
    /// Written [height, colour].
    struct Shade {
        float height = 0;
        Color color;
    };

    MaterialPtr material;
    std::vector<Contour> contours;  // by rising z, from one edge of the land to the other
    std::vector<Shade> shades;      // by rising height
    float hills = 40;               // metres from one to the next
    float facet = 10;               // metres along x; flat land can do with far larger ones
    std::optional<float> lakes;     // hollows are filled up to this height
    bool smooth = false;            // blends the shades; otherwise each facet has one

    /// In its own space.
    float heightAt(float x, float z) const;

    void describe(Schema& schema) override;
    void onStart() override;
    void collect(DrawList& list) override;

private:
    /// With the lakes empty.
    float bedAt(float x, float z) const;
    Color shadeAt(float height) const;
    std::vector<float> gridLines() const;
    void addFacet(const std::array<Vec2, 3>& plan);

    Batch tile_{kSceneryPeriod / 3, kSceneryPeriod};
};

void read(const Node& node, Landscape::Contour& contour);
void read(const Node& node, Landscape::Shade& shade);

}  // namespace engine
