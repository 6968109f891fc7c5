#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace engine {

struct WebReply {
    int status = 0;     // 0 when no server answered
    std::string error;  // empty exactly when a whole reply with a 2xx status arrived
    std::string body;

    bool ok() const { return error.empty(); }
};

/// One part of a multipart form: a text field, or a file when it has a file name.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

/// A request under way. Dropping it cancels it, so one that a routine awaits ends with the routine:
///
///     const WebReply reply = co_await http().get(address);
class [[nodiscard]] WebRequest {
public:
    bool isDone() const { return reply_->has_value(); }
    /// Only once it is done.
    const WebReply& reply() const { return reply_->value(); }

    bool await_ready() const { return isDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().isWaitOver = [reply = reply_.get()] { return reply->has_value(); };
    }
    WebReply await_resume() const { return reply(); }

private:
    friend class Http;
    WebRequest() = default;

    std::shared_ptr<std::optional<WebReply>> reply_ = std::make_shared<std::optional<WebReply>>();
};

struct HttpLimits {
    float timeout = 15;  // real seconds for a whole request
    size_t replyBytes = 1 << 20;
};

/// Web requests that never hold up a frame. Only "http" addresses are fetched, and redirections are
/// not followed. A request becomes done in poll() and nowhere else.
class Http : public Service<Http> {
public:
    explicit Http(const HttpLimits& limits = {});
    ~Http();

    WebRequest get(const std::string& address);
    WebRequest post(const std::string& address, const std::vector<FormPart>& form);

    /// Once a tick: moves the requests along and hands over the replies that are complete.
    void poll();

    /// Whether any request still waits for its server.
    bool busy() const;
    /// Blocks until none does. Called before every tick, it makes each reply arrive on the tick
    /// after its request, however long the server takes.
    void waitUntilIdle();

    /// Whether the device has a network at all; an address on the device itself needs none.
    bool isReachable(const std::string& address) const;
    /// For tests: nothing is reachable and every request fails.
    void setOffline(bool offline) { offline_ = offline; }

private:
    struct Session;

    WebRequest start(const std::string& address, const std::vector<FormPart>* form);

    HttpLimits limits_;
    bool offline_ = false;
    std::unique_ptr<Session> session_;
};

inline Http& http() {
    return Http::current();
}

/// Makes a text safe as one segment or one query value of an address.
std::string percentEncoded(std::string_view text);

}  // namespace engine
