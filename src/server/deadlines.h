#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

struct MHD_Connection;

namespace server {

/// Gives each request on a connection a time to come whole, and its reply as long again to be
/// taken, however slowly its bytes trickle, since the library only knows a limit of idle time. A
/// connection whose time is up is shut on a thread of its own, which the library sees as the
/// client hanging up.
class Deadlines {
public:
    explicit Deadlines(std::chrono::seconds time);
    ~Deadlines();
    Deadlines(const Deadlines&) = delete;
    Deadlines& operator=(const Deadlines&) = delete;

    /// A connection just opened has `time` for its first request.
    void open(MHD_Connection* connection);
    /// From now on, the connection has `time` for what it does next: a reply, or the request after
    /// it. One that has been shut stays so.
    void restart(MHD_Connection* connection);
    /// Before the library closes the connection's socket.
    void forget(MHD_Connection* connection);

private:
    using Clock = std::chrono::steady_clock;
    struct Held {
        int socket;
        Clock::time_point end;
    };

    void shutLateOnes();

    const std::chrono::seconds time_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<MHD_Connection*, Held> held_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace server
