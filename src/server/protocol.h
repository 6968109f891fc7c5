#pragma once

#include "levelformat/level.h"
#include "server/level_server.h"
#include "server/level_store.h"
#include "server/message.h"

namespace server {

/// What each request means; docs/server.md has the table. Knows nothing of connections, and may be
/// asked on several threads at once.
class Protocol {
public:
    static constexpr size_t kLargestBody =
        levelformat::kLargestServedText + 4096;  // and the form around it

    explicit Protocol(const ServerOptions& options);

    Reply answer(const Request& request);
    const LevelStore& store() const { return store_; }

private:
    Reply upload(const Request& request);
    Reply registration(const Request& request);
    Reply download(const Request& request);
    Reply playCount(const Request& request);
    Reply version(const Request& request);
    Reply topList(const Request& request);
    Reply dailyLevel(const Request& request);
    Reply terms(const Request& request);

    int version_;
    Clock clock_;
    std::string termsPage_;
    LevelStore store_;
};

}  // namespace server
