#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// Seconds since 1970, UTC. Called on the server's threads.
using Clock = std::function<int64_t()>;
int64_t systemTime();

struct ServerOptions {
    std::string listen = "127.0.0.1:0";  // ADDRESS:PORT; port 0 takes a free one
    std::string dataFolder;              // made if need be
    std::string assetFolder = "assets";  // holds the starter levels and the terms page
    int version = 18;                    // a game of any other version offers to update itself
    int threads = 1;
    /// A request must come whole within this, however it trickles in, and its reply be taken
    /// within as long again.
    int requestSeconds = 30;
    Clock clock = systemTime;
};

/// The level server, answering on threads of its own for as long as it exists.
class LevelServer {
public:
    /// An address or a folder that cannot be used is an engine::FatalError.
    explicit LevelServer(const ServerOptions& options);
    ~LevelServer();

    /// "http://127.0.0.1:8080", with the port that was really taken.
    const std::string& address() const;
    /// The levels could not be read and were kept aside: the server started afresh.
    bool startedAfresh() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
