#pragma once

#include <string>

namespace engine {

/// The assets beside the running program, in a build tree or an installation.
std::string shippedAssetFolder();

}  // namespace engine
