// From the text of a level with 1,000 pieces to the first tick of its ride, and to its first
// picture. The aim is 0.3 s; the loading scene's fixed second is left out.
#include <sstream>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/content/scenes.h"
#include "game/userlevels/level_parser.h"
#include "levelformat/piece_names.h"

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

void load(benchmark::State& state, bool drawn) {
    const char* arguments[] = {"user_level_benchmark"};
    std::ostringstream printed;
    drive::Driver driver(launch::parseOptions(launch::Program::Driver, 1, arguments).value(),
                         printed);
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

BENCHMARK_CAPTURE(load, ticked, false)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, drawn, true)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
