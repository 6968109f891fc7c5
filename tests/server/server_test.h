#pragma once

#include <atomic>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/level_client.h"
#include "server/level_server.h"
#include "server/level_store.h"
#include "support/temporary_folder.h"

namespace server {

/// A client, and a server on the loopback that has no starter levels and a clock to set.
class ServerTest : public testing::Test, protected LevelClient {
protected:
    ServerTest() {
        folder.write("server/terms.html", "<p>Terms</p>");
        restart();
    }

    void restart() {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.path() + "/data",
                                     .assetFolder = folder.path(),
                                     .threads = 2,
                                     .requestSeconds = requestSeconds,
                                     .clock = [this] { return now.load(); }});
        address = server->address();
    }

    /// Each row of a top-list page as "code creator plays".
    std::vector<std::string> page(int number) {
        const auto reply =
            nlohmann::json::parse(get("list_new.php?need=" + std::to_string(number)).body);
        std::vector<std::string> rows;
        for (const auto& row : reply.at("alldata")) {
            const auto text = [&](const char* name) { return row.at(name).get<std::string>(); };
            rows.push_back(text("levelname") + " " + text("uname") + " " + text("played"));
        }
        return rows;
    }

    TemporaryFolder folder;
    int requestSeconds = ServerOptions{}.requestSeconds;
    std::atomic<int64_t> now = 20'000 * kSecondsPerDay;  // a midnight
    std::optional<LevelServer> server;
};

}  // namespace server
