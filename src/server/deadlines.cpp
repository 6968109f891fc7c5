#include "server/deadlines.h"

#include <algorithm>

#include <microhttpd.h>
#include <sys/socket.h>

namespace server {

Deadlines::Deadlines(std::chrono::seconds time)
    : time_(time), thread_([this] { shutLateOnes(); }) {}

Deadlines::~Deadlines() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Deadlines::open(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const std::lock_guard lock(mutex_);
    if (info) held_.insert_or_assign(connection, Held{info->connect_fd, Clock::now() + time_});
}

void Deadlines::restart(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = held_.find(connection);
    if (found != held_.end()) found->second.end = Clock::now() + time_;
}

void Deadlines::forget(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    held_.erase(connection);
}

// Every deadline set is `time_` from its setting, so none that is set later comes sooner than one
// wait of `time_`: the thread needs no word of them.
void Deadlines::shutLateOnes() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + time_;
        std::erase_if(held_, [&](const auto& each) {
            const Held& held = each.second;
            if (held.end > now) {
                next = std::min(next, held.end);
                return false;
            }
            // The socket is still the connection's: the library closes it only after `forget`,
            // which waits for this lock. Its threads then read the end of the stream.
            shutdown(held.socket, SHUT_RDWR);
            return true;
        });
        changed_.wait_until(lock, next, [this] { return ending_; });
    }
}

}  // namespace server
