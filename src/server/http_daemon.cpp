#include "server/http_daemon.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <microhttpd.h>
#include <strings.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "server/listener.h"

namespace server {
namespace {

constexpr unsigned kMostConnections = 4096;
/// A connection that sends nothing for this long is closed, even in the middle of a request. Each
/// byte starts it anew, so a client that trickles is stopped by the time limit of a request.
constexpr unsigned kIdleSeconds = 10;
/// A body that is too long is still read to its end, or the client might never see the refusal.
/// One that announces more than this is refused at once.
constexpr unsigned long long kLongestDrained = 8 << 20;

const char* header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

MHD_Result addParameter(void* request, MHD_ValueKind /*kind*/, const char* name,
                        const char* value) {
    static_cast<Request*>(request)->query.emplace(name, value ? value : "");
    return MHD_YES;
}

/// A decoded zero would cut a text short and so might make it valid. It becomes another control
/// character, which nothing accepts.
size_t unescape(void* /*closure*/, MHD_Connection* /*connection*/, char* text) {
    for (char* zero = text; (zero = std::strstr(zero, "%00")) != nullptr;) zero[2] = '1';
    return MHD_http_unescape(text);
}

MHD_Result queue(MHD_Connection* connection, Reply reply) {
    MHD_Response* response = MHD_create_response_from_buffer(reply.body.size(), reply.body.data(),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", reply.contentType);
    MHD_add_response_header(response, "Cache-Control", reply.cacheControl);
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    if (reply.allowedMethods) MHD_add_response_header(response, "Allow", reply.allowedMethods);
    const MHD_Result result = MHD_queue_response(connection, unsigned(reply.status), response);
    MHD_destroy_response(response);
    return result;
}

Reply tooLarge() {
    return refusal(Status::TooLarge, "the request is too large");
}

Reply zeroByte() {
    return refusal(Status::BadRequest, "the request line holds a zero byte");
}

Reply lengthInDoubt() {
    return refusal(Status::BadRequest, "the head gives the length of the body in two ways");
}

Reply zeroInHeader() {
    return refusal(Status::BadRequest, "a header holds a zero byte");
}

/// The library cuts the head into texts in place: each line's end (CR LF, or LF alone) becomes as
/// many zeros, so the head is a run of texts with one or two zeros between lines. A header whose
/// value holds a zero of its own reads shorter than its line, and what follows that zero is lost:
/// a proxy in front may read the whole line and so another request. A value is whole exactly when
/// the next line starts right after it, past as many zeros as ended the request line, and the last
/// one is followed by the zeros of its own end and of the empty line. Catch: with LF alone, two
/// zeros at once in the last line read as its end and the empty line. A library that copied the
/// texts out of the line would fail every request with a header here, which every test would show.
class HeadLines {
public:
    explicit HeadLines(const char* version) : end_(version + std::strlen(version)) {}

    static MHD_Result next(void* lines, MHD_ValueKind /*kind*/, const char* name,
                           const char* value) {
        auto& head = *static_cast<HeadLines*>(lines);
        if (!value) return MHD_YES;
        head.startsAt(name);
        // Between the name and its value: the zero that stood for the colon, and blanks.
        for (const char* blank = name + std::strlen(name) + 1; blank < value; ++blank) {
            if (*blank != ' ' && *blank != '\t') head.whole_ = false;
        }
        head.end_ = value + std::strlen(value);
        return MHD_YES;
    }

    /// Only once every header has been seen.
    bool areWhole() const {
        if (lineEnd_ == 0) return true;  // no header
        return whole_ &&
               std::all_of(end_, end_ + 2 * lineEnd_, [](char byte) { return byte == 0; });
    }

private:
    void startsAt(const char* line) {
        const auto gap = size_t(line - end_);
        if (lineEnd_ == 0) lineEnd_ = gap;
        whole_ = whole_ && gap == lineEnd_ && (gap == 1 || (gap == 2 && end_[1] == 0));
    }

    const char* end_;     // of the text before the next line
    size_t lineEnd_ = 0;  // zeros at the end of each line, once a header has shown them
    bool whole_ = true;
};

/// Whether a head gives its body's length twice over: two lengths that differ, or a length and
/// chunks. A proxy in front may read it one way and the server the other, and so take the rest of
/// a body for a request of its own.
bool isLengthInDoubt(MHD_Connection* connection) {
    struct Lengths {
        const char* first = nullptr;
        bool differ = false;
        bool chunked = false;
    } lengths;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind /*kind*/, const char* name, const char* value) {
            auto& seen = *static_cast<Lengths*>(found);
            if (!value) return MHD_YES;
            if (strcasecmp(name, "Transfer-Encoding") == 0) seen.chunked = true;
            if (strcasecmp(name, "Content-Length") != 0) return MHD_YES;
            if (!seen.first) seen.first = value;
            seen.differ = seen.differ || std::strcmp(seen.first, value) != 0;
            return MHD_YES;
        },
        &lengths);
    return lengths.differ || (lengths.chunked && lengths.first);
}

}  // namespace

/// One request while it arrives. The library calls `arrive` with its request line, `step` once for
/// the head, once for each piece of the body and once at its end, and then `end` whatever has
/// happened.
struct HttpDaemon::Exchange {
    size_t targetLength = 0;  // up to its first zero byte
    bool begun = false;
    Request request;
    size_t bodySize = 0;

    /// The target of the request line, as it came, before the library splits and decodes it.
    static void* arrive(void* /*closure*/, const char* target, MHD_Connection* /*connection*/) {
        return new Exchange{.targetLength = std::strlen(target)};
    }

    /// The library hands on the target and the version as texts that end at their first zero,
    /// and cut in place from the one line: so the target held none exactly when the version starts
    /// right after the zero that ends it, where a space stood. Cut short, a target can mean another
    /// level, a name or a file.
    bool targetIsWhole(const char* target, const char* version) const {
        return target + targetLength + 1 == version;
    }

    static MHD_Result step(void* owner, MHD_Connection* connection, const char* path,
                           const char* method, const char* version, const char* piece,
                           size_t* pieceSize, void** slot) {
        auto& daemon = *static_cast<HttpDaemon*>(owner);
        auto* exchange = static_cast<Exchange*>(*slot);
        // The reply's time starts when it is handed over.
        const auto send = [&](Reply reply) {
            daemon.deadlines_.restart(connection);
            return queue(connection, std::move(reply));
        };
        try {
            if (!exchange->begun) {
                if (!exchange->targetIsWhole(path, version)) return send(zeroByte());
                HeadLines head(version);
                MHD_get_connection_values(connection, MHD_HEADER_KIND, &HeadLines::next, &head);
                if (!head.areWhole()) return send(zeroInHeader());
                if (const auto refusal = exchange->begin(connection, path, method)) {
                    return send(*refusal);
                }
                return MHD_YES;
            }
            if (*pieceSize > 0) {
                exchange->receive({piece, std::exchange(*pieceSize, 0)}, daemon.largestBody_);
                // Chunks announce no length: past the drain, no more is waited for.
                if (exchange->bodySize > kLongestDrained) return send(tooLarge());
                return MHD_YES;
            }
            if (exchange->bodySize > daemon.largestBody_) return send(tooLarge());
            return send(daemon.handler_(exchange->request));
        } catch (const std::exception& error) {
            engine::logError("The level server could not answer a request: {}", error.what());
            return send(refusal(Status::Unavailable, "please try again later"));
        }
    }

    /// Takes the head, or gives the refusal that it earns.
    std::optional<Reply> begin(MHD_Connection* connection, const char* path, const char* method) {
        if (isLengthInDoubt(connection)) return lengthInDoubt();
        if (std::strtoull(header(connection, "Content-Length"), nullptr, 10) > kLongestDrained) {
            return tooLarge();
        }
        begun = true;
        request.method = method;
        request.path = path;
        request.contentType = header(connection, "Content-Type");
        MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, addParameter, &request);
        return {};
    }

    void receive(std::string_view piece, size_t largestBody) {
        bodySize += piece.size();
        if (bodySize <= largestBody) request.body += piece;
    }

    /// The next request's time starts once this one has been answered.
    static void end(void* owner, MHD_Connection* connection, void** slot,
                    MHD_RequestTerminationCode /*why*/) {
        static_cast<HttpDaemon*>(owner)->deadlines_.restart(connection);
        delete static_cast<Exchange*>(std::exchange(*slot, nullptr));
    }

    static void openOrClose(void* owner, MHD_Connection* connection, void** /*socketSlot*/,
                            MHD_ConnectionNotificationCode what) {
        Deadlines& deadlines = static_cast<HttpDaemon*>(owner)->deadlines_;
        if (what == MHD_CONNECTION_NOTIFY_STARTED) {
            deadlines.open(connection);
        } else {
            deadlines.forget(connection);
        }
    }
};

HttpDaemon::HttpDaemon(const std::string& listen, int threads, size_t largestBody,
                       std::chrono::seconds requestTime, Handler handler)
    : largestBody_(largestBody), handler_(std::move(handler)), deadlines_(requestTime) {
    const Listener listener = listenOn(listen);
    address_ = listener.address;
    // clang-format off
    daemon_ = MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr,
                               &Exchange::step, this,
                               MHD_OPTION_LISTEN_SOCKET, listener.socket,
                               MHD_OPTION_THREAD_POOL_SIZE, threads > 1 ? unsigned(threads) : 0U,
                               MHD_OPTION_CONNECTION_LIMIT, kMostConnections,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, kConnectionsPerAddress,
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                               MHD_OPTION_URI_LOG_CALLBACK, &Exchange::arrive, nullptr,
                               MHD_OPTION_UNESCAPE_CALLBACK, &unescape, nullptr,
                               MHD_OPTION_NOTIFY_COMPLETED, &Exchange::end, this,
                               MHD_OPTION_NOTIFY_CONNECTION, &Exchange::openOrClose, this,
                               MHD_OPTION_END);
    // clang-format on
    if (!daemon_) throw engine::FatalError("Cannot start the level server's threads.");
}

HttpDaemon::~HttpDaemon() {
    MHD_stop_daemon(daemon_);
}

}  // namespace server
