#pragma once

#include "engine/render/drawable.h"
#include "engine/terrain/batch.h"
#include "engine/terrain/ground_style.h"
#include "engine/terrain/profile.h"

namespace engine {

/// A stretch of track: a profile dressed in a style. It gives its object a MeshCollider.
class Ground : public Drawable {
public:
    GroundStyle style;
    Profile profile;
    /// The height in the world that it stands on; by default that of the object named "Floor".
    std::optional<float> floor;
    bool bare = false;                // leaves out the style's props
    std::vector<TracksideRow> props;  // besides the style's
    /// Stretches [from, to] of x in its own space without props, so that they hide nothing that
    /// stands behind the track there, such as a grandstand.
    std::vector<Vec2> clear;

    void describe(Schema& schema) override;
    void onStart() override;
    void collect(DrawList& list) override;

private:
    /// Where its supports end, in its own space.
    float bottom() const;

    Mat4 lastMatrix_{0};      // the object's in the last tick that was drawn
    int64_t drawnTick_ = -1;  // that tick
    bool restsSinceDrawn_ = false;
    Batch body_{72, 170};
    Batch trackside_{36, 60};
};

}  // namespace engine
