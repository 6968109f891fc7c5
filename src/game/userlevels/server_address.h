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

/// The game's own server could not open its levels, so the session gave no address.
inline bool hasNoServer() {
    return engine::setting("server").empty();
}

inline bool isServerReachable() {
    return engine::http().isReachable(engine::setting("server"));
}

}  // namespace game
