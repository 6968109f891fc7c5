/*
 * Puts the server together from a Protocol, which answers requests, and an HttpDaemon, which hands
 * requests to it on threads of its own. Both sit in one Parts object, so making a LevelServer
 * opens the levels and then the address, and destroying it closes them in reverse.
 */
#include "server/level_server.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "server/http_daemon.h"
#include "server/protocol.h"

namespace server {

int64_t systemTime() {
    return std::time(nullptr);
}

struct LevelServer::Parts {
    // The handler holds `this`, so Parts must stay where it was made; LevelServer therefore keeps
    // it behind a pointer.
    explicit Parts(const ServerOptions& options)
        : protocol(options),
          daemon(options.listen, options.threads, Protocol::kLargestBody,
                 std::chrono::seconds(options.requestSeconds),
                 [this](const Request& request) { return protocol.answer(request); }) {}

    Protocol protocol;
    HttpDaemon daemon;  // last, so that its threads end first
};

LevelServer::LevelServer(const ServerOptions& options) {
    try {
        parts_ = std::make_unique<Parts>(options);
    } catch (const engine::FatalError&) {
        // Passed on unchanged, so that it does not get the advice about the data folder below.
        throw;
    } catch (const std::exception& error) {  // of the database, or of moving its file aside
        throw engine::FatalError(
            fmt::format("Cannot open the levels in {}: {}. Nothing there was changed: see that "
                        "this user may write each file there, and that the disk has room.",
                        options.dataFolder, error.what()));
    }
}

bool LevelServer::startedAfresh() const {
    return !parts_->protocol.store().keptAside().empty();
}

LevelServer::~LevelServer() = default;

const std::string& LevelServer::address() const {
    return parts_->daemon.address();
}

}  // namespace server
