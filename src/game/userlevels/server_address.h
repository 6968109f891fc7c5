#pragma once

#include "engine/platform/http.h"
#include "engine/platform/settings.h"

namespace game {

/// The address of one of the level server's requests; docs/server.md lists them.
inline std::string serverAddress(const std::string& tail) {
    return engine::setting("server") + "/vantorel3d/" + tail;
}

inline std::string termsAddress() {
    return engine::setting("server") + "/terms.html";
}

inline bool isServerReachable() {
    return engine::http().isReachable(engine::setting("server"));
}

}  // namespace game
