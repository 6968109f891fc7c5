#pragma once

#include <span>

#include "engine/terrain/batch.h"
#include "engine/terrain/ground_style.h"
#include "engine/terrain/profile.h"

// What a track stands on and what stands beside it.
namespace engine {

void addFrame(Batch& batch, const Profile& profile, const Frame& frame, float bottom);
void addStack(Batch& batch, const Profile& profile, const Stack& stack, float bottom,
              Random& random);
void addLips(Batch& batch, const Profile& profile, float halfWidth, const Color& color);
/// Leaves out the props whose foot falls in one of the `clear` stretches of x.
void addTrackside(Batch& batch, const Profile& profile, const TracksideRow& row, Random& random,
                  std::span<const Vec2> clear = {});

}  // namespace engine
