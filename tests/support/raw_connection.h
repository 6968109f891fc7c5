#pragma once

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <unistd.h>

/// A bare connection to a server on the loopback, for what no proper client would send.
class RawConnection {
public:
    /// `address` ends in ":PORT". The connection comes from `from`, another loopback address if
    /// need be. A reply that has not come within 5 s is taken to be none.
    explicit RawConnection(const std::string& address, const char* from = "127.0.0.1") {
        const auto port = uint16_t(std::stoi(address.substr(address.rfind(':') + 1)));
        const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        sockaddr_in source{AF_INET, 0, {}};
        const timeval patience{5, 0};
        const int late = 1;  // picks the port at connect, so that many connections can share one
        if (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
            setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late) != 0 ||
            bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            throw std::runtime_error(std::string("cannot connect from ") + from + " to " + address);
        }
    }
    ~RawConnection() { close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(std::string_view bytes) const {
        ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// One reply, head and body, or as much of it as came before the server hung up.
    std::string receive() const {
        std::string reply;
        std::array<char, 16384> buffer;
        while (!isWhole(reply)) {
            const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0) break;
            reply.append(buffer.data(), size_t(count));
        }
        return reply;
    }

    /// Whether the server has closed the connection, rather than kept it open for 5 s more.
    bool isClosedByTheServer() const {
        std::array<char, 16384> buffer;
        ssize_t count = 0;
        while ((count = recv(socket_, buffer.data(), buffer.size(), 0)) > 0) {
        }
        return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// Whether the server still holds the connection, asked without waiting. What it sent is
    /// read and dropped.
    bool isOpen() const {
        std::array<char, 16384> buffer;
        ssize_t count = 0;
        while ((count = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
        }
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    std::string get(const std::string& path) const {
        send("GET " + path + " HTTP/1.1\r\nHost: test\r\n\r\n");
        return receive();
    }

private:
    static bool isWhole(const std::string& reply) {
        constexpr std::string_view kLength = "Content-Length: ";
        const size_t headEnd = reply.find("\r\n\r\n");
        const size_t length = reply.find(kLength);
        return headEnd != std::string::npos && length < headEnd &&
               reply.size() >= headEnd + 4 + std::stoul(reply.substr(length + kLength.size(), 9));
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};
