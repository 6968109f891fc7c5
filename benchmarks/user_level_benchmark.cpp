// From the text of a level with 1,000 pieces to the first tick of its ride, and to its first
// picture. The aim is 0.3 s; the loading scene's fixed second is left out. Then the ticks of a 10 s
// ride through 2,000 pieces of one kind stacked in one spot, which must stay well within a frame.
#include <algorithm>
#include <chrono>
#include <sstream>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/base/installation.h"
#include "engine/content/scenes.h"
#include "engine/world/time.h"
#include "game/userlevels/level_parser.h"
#include "levelformat/piece_names.h"
#include "server/shipped_content.h"

namespace {

using levelformat::kPieceNames;

std::string levelText(int pieces) {
    levelformat::Level level{.theme = 3, .length = 3, .pieces = {}};
    for (int i = 0; i < pieces; ++i) {
        level.pieces.push_back({std::string(kPieceNames[i % kPieceNames.size()]),
                                20 + 960.0f * float(i) / float(pieces), float(-5 + 5 * (i % 5)),
                                float(i % 7)});
    }
    return levelformat::writeLevel(level);
}

drive::Driver makeDriver(std::ostream& printed) {
    const char* arguments[] = {"user_level_benchmark"};
    return {launch::parseOptions(launch::Program::Driver, 1, arguments).value(), printed};
}

void load(benchmark::State& state, bool drawn) {
    std::ostringstream printed;
    drive::Driver driver = makeDriver(printed);
    const auto open = [&](const char* scene) {
        engine::loadScene(scene);
        driver.tick();
        driver.tick();
        if (!drawn) return;
        driver.session().display().draw();
        driver.session().display().renderer().finish();
    };
    driver.settle();
    const std::string text = levelText(1000);
    for (auto _ : state) {
        state.PauseTiming();
        open("Menu");
        state.ResumeTiming();
        game::LevelParser::parseLevelXMAndLCreateObjs(text);
        open("LEVEL_USERS");
    }
}

/// The first shipped level made up to 2,000 pieces by one kind all in one spot: over the run-up, or
/// where the bike starts.
std::string stackedLevel(std::string_view kind, bool onTheBike) {
    const std::string starter = server::readStarterLevels(engine::shippedAssetFolder()).at(0).text;
    levelformat::Level level = levelformat::readLevel(starter).value();
    const levelformat::Piece piece{std::string(kind), onTheBike ? -4.0f : 10.0f,
                                   onTheBike ? -4.5f : 20.0f, 0};
    level.pieces.resize(2000, piece);
    return levelformat::writeLevel(level);
}

void stacked(benchmark::State& state, std::string_view kind, bool onTheBike) {
    std::ostringstream printed;
    drive::Driver driver = makeDriver(printed);
    driver.settle();
    game::LevelParser::parseLevelXMAndLCreateObjs(stackedLevel(kind, onTheBike));
    std::istringstream ride("await LEVEL_USERS\nhold throttle");
    driver.run(ride);
    // Every tick from the level's first picture on, the intro flight's first included: the ticks
    // that open the level come before that picture, and the driver counts them as its loading.
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        driver.tick();
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["loading_ms"] = driver.loadMilliseconds();
    state.counters["worst_ms"] = worst;
}

BENCHMARK_CAPTURE(load, ticked, false)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, drawn, true)->Iterations(5)->Unit(benchmark::kMillisecond);

// Ten seconds of the ride, a tick an iteration; the worst tick is the counter.
const bool kStackedRegistered = [] {
    for (const std::string_view kind : kPieceNames) {
        for (const bool onTheBike : {false, true}) {
            const std::string name =
                "stacked/" + std::string(kind) + (onTheBike ? "_onTheBike" : "_aside");
            benchmark::RegisterBenchmark(name.c_str(), stacked, kind, onTheBike)
                ->Iterations(engine::kTicksPerSecond * 10)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
