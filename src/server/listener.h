#pragma once

#include <string>

namespace server {

struct Listener {
    int socket = -1;      // the caller closes it
    std::string address;  // "http://127.0.0.1:8080", with the port that was really taken
};

/// Listens on "ADDRESS:PORT" or "[IPV6]:PORT". A failure is an engine::FatalError.
Listener listenOn(const std::string& addressAndPort);

}  // namespace server
