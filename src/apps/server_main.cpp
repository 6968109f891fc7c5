#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "engine/base/installation.h"
#include "server/level_server.h"

namespace {

/// The usual soft limit of 1,024 files is fewer than the server takes connections.
void allowManyConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serveUntilAskedToEnd(const server::ServerOptions& options) {
    // Blocked before the server's threads start, which inherit that, so only sigwait sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::LevelServer server(options);
    std::printf("Listening on %s\n", server.address().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options{
        .listen = "127.0.0.1:8080",
        .dataFolder = "vantorel-levels",
        .assetFolder = "",
        .threads = std::clamp(int(std::thread::hardware_concurrency()), 2, 16)};

    CLI::App app("The level server of Vantorel 3D");
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.listen, "ADDRESS:PORT; port 0 takes a free one");
    app.add_option("--data-dir", options.dataFolder, "Where the levels are kept");
    app.add_option("--assets", options.assetFolder, "In place of the shipped starters and terms");
    app.add_option("--game-version", options.version, "Games of another version offer an update");
    // Its default differs from machine to machine, and the manual page is made from this help.
    app.add_option("--threads", options.threads, "Threads that answer; default one a core, 2 to 16")
        ->check(CLI::Range(1, 64))
        ->default_str("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    if (options.assetFolder.empty()) options.assetFolder = engine::shippedAssetFolder();
    allowManyConnections();
    serveUntilAskedToEnd(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vantorel-server: %s\n", error.what());
    return 1;
}
