#pragma once

#include <string>

namespace engine {

/// Whether a web address names the device itself.
bool isLoopbackAddress(const std::string& address);
/// Whether any interface but the loopback is connected. Says nothing of what lies beyond it.
bool hasNetwork();

}  // namespace engine
