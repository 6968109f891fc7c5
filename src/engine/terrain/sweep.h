#pragma once

#include <functional>

#include "engine/terrain/batch.h"
#include "engine/terrain/ground_style.h"
#include "engine/terrain/profile.h"

namespace engine {

using QuadSink = std::function<void(const MaterialPtr&, const Quad&)>;

/// Draws a cross-section along a profile and closes both ends. Strips that drop end at `bottom`.
void sweep(const Profile& profile, const std::vector<Strip>& section, float bottom, float flare,
           const QuadSink& sink);

}  // namespace engine
