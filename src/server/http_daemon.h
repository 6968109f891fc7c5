#pragma once

#include <functional>

#include "server/deadlines.h"
#include "server/message.h"

struct MHD_Daemon;

namespace server {

/// What one address may hold at once: a few players behind one router, not the whole server.
inline constexpr unsigned kConnectionsPerAddress = 64;

/// Turns connections into whole requests, with libmicrohttpd. Its threads wait on all connections
/// at once, so a slow client holds up nobody.
class HttpDaemon {
public:
    /// Called on several threads at once. An exception becomes status 503.
    using Handler = std::function<Reply(const Request&)>;

    /// A request with a longer body than `largestBody` is refused without being kept. One that is
    /// not whole within `requestTime`, or whose reply is not taken within as long again, is cut
    /// off.
    HttpDaemon(const std::string& listen, int threads, size_t largestBody,
               std::chrono::seconds requestTime, Handler handler);
    ~HttpDaemon();
    HttpDaemon(const HttpDaemon&) = delete;
    HttpDaemon& operator=(const HttpDaemon&) = delete;

    const std::string& address() const { return address_; }

private:
    struct Exchange;

    size_t largestBody_;
    Handler handler_;
    std::string address_;
    Deadlines deadlines_;  // before the daemon, whose threads use it until they end
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace server
