#pragma once

#include <string>

namespace launch {

/// An unknown name is a FatalError that lists the known ones.
void requireScene(const std::string& scene);

/// Opens a scene without the road that leads to it, and makes up the choices that a player would
/// have made on the way.
void openDirectly(const std::string& scene);

}  // namespace launch
