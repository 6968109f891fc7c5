/*
 * Turns an address and port into a listening TCP socket that does not block. listenOn() splits the
 * text, has getaddrinfo() resolve the host, binds to the first result and asks portOf() for the
 * port. Failures in these steps go through fail(), which throws, so a returned Listener has an
 * open socket.
 */
#include "server/listener.h"

#include <memory>
#include <system_error>

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace server {
namespace {

constexpr int kHighestPort = 65535;

[[noreturn]] void fail(std::string_view addressAndPort, std::string_view reason) {
    throw engine::FatalError(fmt::format("Cannot listen on {}: {}.", addressAndPort, reason));
}

// Needed because port 0 lets the system choose; the socket must be bound by then.
int portOf(int socket) {
    sockaddr_in6 address{};  // either family has its port at the same place
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

}  // namespace

Listener listenOn(const std::string& addressAndPort) {
    // The last colon, as IPv6 addresses have their own: "[::1]:8080" splits into "[::1]" and
    // "8080".
    const size_t colon = addressAndPort.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is parsed, which does no harm as the
    // next check refuses it.
    const int port = engine::parseInt(addressAndPort.substr(colon + 1)).value_or(-1);
    if (colon == std::string::npos || port < 0 || port > kHighestPort) {
        fail(addressAndPort, "expected ADDRESS:PORT");
    }
    const std::string written = addressAndPort.substr(0, colon);
    const bool isBracketed = written.starts_with('[') && written.ends_with(']');
    // getaddrinfo() wants "::1" without brackets, while the returned address keeps them.
    const std::string host = isBracketed ? written.substr(1, written.size() - 2) : written;

    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error =
            getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        fail(addressAndPort, gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);

    const int listening = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;  // a restart need not wait for old connections to die away
    if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listening, found->ai_addr, found->ai_addrlen) != 0 ||
        listen(listening, SOMAXCONN) != 0) {
        // Read before close(), which may overwrite errno.
        const std::string reason = std::generic_category().message(errno);
        if (listening >= 0) close(listening);
        fail(addressAndPort, reason);
    }
    return {listening, fmt::format("http://{}:{}", written, portOf(listening))};
}

}  // namespace server
