/*
 * Times the level server's answers to downloads and top-list pages, and the parsing of one large
 * level by itself. The request benchmarks share one server, which address() starts at its first
 * call on a folder that filled() has stocked. They all go through ask(), which sends one GET per
 * iteration and gives up at the first answer other than a 200. Filling the store and connecting
 * happen before the timed loops.
 */
#include <list>

#include <benchmark/benchmark.h>

#include "levelformat/level.h"
#include "server/level_server.h"
#include "server/level_store.h"
#include "support/numbered_code.h"
#include "support/raw_connection.h"
#include "support/temporary_folder.h"

// Real HTTP on the loopback, against a store of 200,000 levels. The clients share the machine's
// cores with the server.
namespace server {
namespace {

constexpr int kLevelCount = 200'000;
constexpr int kLargeLevelCount = 2'000;  // the first ones, of 8 KB each

std::string levelOf(size_t pieces) {
    const levelformat::Piece piece{"CurveConeSmall", 123.4567f, -12.34567f, 345.6789f};
    return levelformat::writeLevel({.pieces = std::vector(pieces, piece)});
}

// The store is closed on return, before the server opens the same folder.
const std::string& filled(const TemporaryFolder& folder) {
    const std::string small = levelOf(1);
    const std::string large = levelOf(112);
    std::vector<NewLevel> levels;
    for (int number = 0; number < kLevelCount; ++number) {
        levels.push_back({numberedCode(number), "Ada", number < kLargeLevelCount ? large : small});
    }
    LevelStore store(folder.path());
    store.fillIfEmpty(levels);
    // Squares make the plays uneven: plays 0, 1000, 2000, 3000 and 4000 all fall on level 0. The
    // largest, 4999 * 4999 = 24,990,001, still fits an int.
    for (int play = 0; play < 5'000; ++play)
        store.countPlay(numberedCode(play * play % kLevelCount));
    return folder.path();
}

const std::string& address() {
    // Made once, even when 32 benchmark threads arrive together. The folder is declared first, so
    // it is removed only after the server has ended.
    static const TemporaryFolder folder;
    static const LevelServer server({.dataFolder = filled(folder), .threads = 4});
    return server.address();
}

template <class PathOf>
void ask(benchmark::State& state, const PathOf& pathOf) {
    const RawConnection connection(address());
    int count = 0;
    for ([[maybe_unused]] auto round : state) {
        if (!connection.get(pathOf(++count)).starts_with("HTTP/1.1 200")) {
            return state.SkipWithError("the server refused a request");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void serverDownload(benchmark::State& state) {
    ask(state, [](int count) {
        return "/vantorel3d/xmls/" + numberedCode(count % kLargeLevelCount) + ".xml";
    });
}
BENCHMARK(serverDownload)->Threads(1)->Threads(32)->UseRealTime();

/// To be compared with serverDownload on one thread. The stalled clients have ten addresses, for
/// each to stay within what one address may hold.
void serverDownloadBeside500Stalled(benchmark::State& state) {
    // A list never moves its elements, and it holds the connections open until the measurement is
    // over.
    std::list<RawConnection> stalled;
    while (stalled.size() < 500) {
        const std::string from = "127.0.2." + std::to_string(1 + stalled.size() % 10);
        // The request breaks off inside its first line, so the server is left waiting for the
        // rest.
        stalled.emplace_back(address(), from.c_str()).send("GET /vantorel3d/xm");
    }
    serverDownload(state);
}
BENCHMARK(serverDownloadBeside500Stalled)->UseRealTime();

void serverTopListPage(benchmark::State& state) {
    ask(state,
        [](int count) { return "/vantorel3d/list_new.php?need=" + std::to_string(count % 10); });
}
BENCHMARK(serverTopListPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

void readLevelOf1000Pieces(benchmark::State& state) {
    const std::string text = levelOf(1000);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(levelformat::readLevel(text));
}
BENCHMARK(readLevelOf1000Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace server
